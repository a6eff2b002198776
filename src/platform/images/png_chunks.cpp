#include "platform/images/png_chunks.h"

// The stream is only ever read.
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <vector>

namespace brackwind {
namespace {

constexpr std::size_t signature_size = 8;
constexpr std::size_t chunk_frame = 12;  // length, type and checksum

std::uint32_t word_at(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (const char byte : bytes.substr(at, 4)) word = word << 8 | static_cast<unsigned char>(byte);
    return word;
}

std::uint32_t checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

void append_word(std::string& bytes, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(word >> shift & 0xff);
}

std::string chunk(std::string_view type, std::string_view data) {
    std::string made;
    append_word(made, static_cast<std::uint32_t>(data.size()));
    made.append(type).append(data);
    append_word(made, checksum(std::string_view(made).substr(4)));
    return made;
}

// The most compressed data that rows of `unpacked` bytes may come in. An encoder that stores what does not
// compress adds five bytes in 65535, one that knows only the fixed codes spends at most nine bits on a byte,
// and a block's own code tables take a few hundred bytes: a quarter on top, and 64 KiB for the headers of
// an encoder that writes many small blocks, are more than any of them reaches.
std::uint64_t most_packed_bytes(std::uint64_t unpacked) {
    return unpacked + unpacked / 4 + 65536;
}

// How many bytes of `packed` its stream takes, when it unpacks to `unpacked` bytes exactly. Nothing when it
// is damaged, breaks off or unpacks to any other number of bytes; no more than one byte beyond `unpacked`
// is ever unpacked.
std::optional<std::size_t> stream_length(std::string_view packed, std::uint64_t unpacked) {
    if (packed.size() > UINT_MAX) return std::nullopt;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ends(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    std::array<Bytef, 16384> scratch{};
    int result = Z_OK;
    while (result == Z_OK && stream.total_out <= unpacked) {
        stream.next_out = scratch.data();
        stream.avail_out =
            static_cast<uInt>(std::min<std::uint64_t>(scratch.size(), unpacked + 1 - stream.total_out));
        result = inflate(&stream, Z_NO_FLUSH);
    }
    if (result != Z_STREAM_END || stream.total_out != unpacked) return std::nullopt;
    return stream.total_in;
}

}  // namespace

std::optional<std::uint64_t> png_unpacked_size(std::string_view header_data) {
    if (header_data.size() != 13) return std::nullopt;
    const std::uint64_t width = word_at(header_data, 0);
    const std::uint64_t height = word_at(header_data, 4);
    const unsigned depth = static_cast<unsigned char>(header_data[8]);
    const unsigned colour = static_cast<unsigned char>(header_data[9]);
    const unsigned interlace = static_cast<unsigned char>(header_data[12]);
    // Channels by colour type: grey, -, colour, palette, grey and alpha, -, colour and alpha.
    constexpr std::array<unsigned, 7> channels_of = {1, 0, 3, 1, 2, 0, 4};
    const unsigned channels = colour < channels_of.size() ? channels_of[colour] : 0;
    const bool depth_fits = depth == 8 || (depth == 16 && colour != 3) ||
                            ((depth == 1 || depth == 2 || depth == 4) && (colour == 0 || colour == 3));
    constexpr std::uint64_t most_side = 0x7fff'ffff;
    if (channels == 0 || !depth_fits || interlace > 1 || width == 0 || height == 0 || width > most_side ||
        height > most_side)
        return std::nullopt;

    const std::uint64_t bits = std::uint64_t{channels} * depth;
    const auto rows = [bits](std::uint64_t across, std::uint64_t down) {
        return across == 0 ? 0 : down * (1 + (across * bits + 7) / 8);
    };
    if (interlace == 0) return rows(width, height);
    // The seven passes, each its first column and row and its steps across and down.
    constexpr std::array<std::array<std::uint64_t, 4>, 7> passes = {
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::uint64_t total = 0;
    for (const auto& [x, y, across, down] : passes) {
        const auto count = [](std::uint64_t side, std::uint64_t first, std::uint64_t step) {
            return side > first ? (side - first + step - 1) / step : 0;
        };
        total += rows(count(width, x, across), count(height, y, down));
    }
    return total;
}

std::optional<std::string> png_picture_chunks(std::string_view png) {
    constexpr std::uint64_t longest_chunk = 0x7fff'ffff;
    if (!png.starts_with("\x89PNG\r\n\x1a\n") || png.size() < signature_size + chunk_frame ||
        png.substr(signature_size + 4, 4) != "IHDR")
        return std::nullopt;
    const auto unpacked = png_unpacked_size(png.substr(signature_size + 8, word_at(png, signature_size)));
    if (!unpacked) return std::nullopt;

    std::string kept(png.substr(0, signature_size));
    std::string packed;
    bool in_data = false;
    std::vector<std::string_view> kept_types;
    for (std::size_t at = signature_size; at + chunk_frame <= png.size();) {
        const std::uint64_t length = word_at(png, at);
        if (length > longest_chunk || length > png.size() - at - chunk_frame) return std::nullopt;
        const std::string_view whole = png.substr(at, length + chunk_frame);
        const std::string_view type = whole.substr(4, 4);
        at += whole.size();
        if (type == "IDAT") {
            in_data = true;
            // The checksum is made anew for the data chunk shown to the decoder, so it is checked here.
            if (packed.size() + length > most_packed_bytes(*unpacked) ||
                checksum(whole.substr(4, length + 4)) != word_at(whole, length + 8))
                return std::nullopt;
            packed += whole.substr(8, length);
        } else if (type == "IEND") {
            const auto length_of_rows = stream_length(packed, *unpacked);
            if (!length_of_rows) return std::nullopt;
            return kept + chunk("IDAT", std::string_view(packed).substr(0, *length_of_rows)) +
                   std::string(whole);
        } else if ((type == "IHDR" || type == "PLTE" || type == "tRNS") && !in_data &&
                   std::ranges::count(kept_types, type) == 0) {
            // Once each, before the data. Texts and profiles are of no use here, and the decoder would
            // unpack and keep gigabytes of them.
            kept += whole;
            kept_types.push_back(type);
        }
    }
    return std::nullopt;
}

}  // namespace brackwind
