// A picture from a stranger, as a game's texture, an icon or a picked photo: it is decoded, or refused, in
// time that follows its bytes.
#include "core/storage/project_files.h"
#include "fuzz/chance.h"
#include "fuzz/fuzz_target.h"
#include "platform/images/image_file.h"

namespace brackwind {
namespace {

constexpr std::size_t signature_size = 8;
constexpr std::size_t chunk_frame = 12;

// A PNG's chunks as far as they are whole, each with its length, type, data and checksum.
std::vector<std::string> chunks_of(std::string_view png) {
    std::vector<std::string> chunks;
    for (std::size_t at = signature_size; at + chunk_frame <= png.size();) {
        std::size_t length = 0;
        for (const char byte : png.substr(at, 4)) length = length << 8 | static_cast<unsigned char>(byte);
        if (length > png.size() - at - chunk_frame) break;
        chunks.emplace_back(png.substr(at, length + chunk_frame));
        at += length + chunk_frame;
    }
    return chunks;
}

class pictures_target : public fuzz_target {
public:
    std::vector<std::string> seeds() override {
        image pattern(16, 8);
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                pattern.plot_color(
                    x, y,
                    {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 32),
                     static_cast<std::uint8_t>((x ^ y) * 8), static_cast<std::uint8_t>(x * 16)});
        return {encode_png(pattern).value(), encode_png(image(1, 1, white)).value()};
    }

    bool run(std::string_view bytes) override {
        const auto decoded = decode_image(bytes, most_icon_pixels);
        if (!decoded) return false;
        insist(decoded->width() > 0 && decoded->height() > 0, "a picture has pixels");
        insist(std::int64_t{decoded->width()} * decoded->height() <= most_icon_pixels,
               "a picture keeps its limit");
        insist(decode_image(encode_png(*decoded).value()) == decoded,
               "a decoded picture is written as it is");
        return true;
    }

    // Half of the changes move whole chunks or their lengths, which keeps every checksum right, so that the
    // decoder gets past them.
    std::string mutated(std::string bytes, random_generator& random, byte_mutator blindly) override {
        std::vector<std::string> chunks = chunks_of(bytes);
        if (chunks.empty() || one_in(2, random)) return blindly(std::move(bytes));
        std::string& chosen = any_of(chunks, random);
        switch (random.between(0, 2)) {
        case 0:
            chunks.insert(chunks.begin() + random.between(0, static_cast<int>(chunks.size())), chosen);
            break;
        case 1: chunks.erase(chunks.begin() + (&chosen - chunks.data())); break;
        default:
            using namespace std::string_view_literals;
            constexpr std::string_view lengths[] = {"\0\0\0\0"sv, "\x7f\xff\xff\xff"sv, "\xff\xff\xff\xff"sv,
                                                    "\x2a\x2a\x2a\x2a"sv, "\0\0\x01\0"sv};
            chosen.replace(0, 4, any_of(lengths, random));
        }
        std::string changed = bytes.substr(0, signature_size);
        for (const std::string& chunk : chunks) changed += chunk;
        return changed;
    }
};

}  // namespace

std::unique_ptr<fuzz_target> make_pictures_target() {
    return std::make_unique<pictures_target>();
}

}  // namespace brackwind
