#include "platform/images/image_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/images/cmyk_jpeg.h"
#include "platform/images/png_chunks.h"

namespace brackwind {
namespace {

using owned_surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using owned_stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::uint64_t big_endian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint64_t number = 0;
    for (const char byte : bytes.substr(at, length)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

std::optional<std::uint64_t> png_pixel_count(std::string_view bytes) {
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return big_endian(bytes, 16, 4) * big_endian(bytes, 20, 4);
}

// Walks the segments up to the first frame header. Anything out of the ordinary is refused, so that the
// decoder cannot come upon another header than the one measured here.
std::optional<std::uint64_t> jpeg_pixel_count(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        const auto marker = big_endian(bytes, at + 1, 1);
        if (marker == 0xff) {
            ++at;
            continue;
        }
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) break;
        const bool frame_header = marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame_header) return big_endian(bytes, at + 5, 2) * big_endian(bytes, at + 7, 2);
        at += 2 + big_endian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

// Bytes in memory that read as 0xff past their end. The PNG decoder goes on after a short read with what
// its buffer held before, so that a chunk's header could be read again and again; no chunk's length begins
// with 0xff, so here the first read past the end ends the decoding.
class png_source {
public:
    explicit png_source(std::string_view bytes) : bytes_(bytes) {}

    owned_stream stream() {
        owned_stream opened(SDL_AllocRW(), SDL_RWclose);
        if (!opened) return opened;
        opened->type = SDL_RWOPS_UNKNOWN;
        opened->hidden.unknown.data1 = this;
        opened->size = [](SDL_RWops* self) { return static_cast<Sint64>(source(self).bytes_.size()); };
        opened->seek = [](SDL_RWops* self, Sint64 offset, int whence) {
            return source(self).seek(offset, whence);
        };
        opened->read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) {
            return source(self).read(static_cast<char*>(into), size, count);
        };
        opened->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) { return std::size_t{0}; };
        opened->close = [](SDL_RWops* self) {
            SDL_FreeRW(self);
            return 0;
        };
        return opened;
    }

private:
    static png_source& source(SDL_RWops* stream) {
        return *static_cast<png_source*>(stream->hidden.unknown.data1);
    }

    Sint64 seek(Sint64 offset, int whence) {
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(at_)
                                                    : static_cast<Sint64>(bytes_.size());
        const Sint64 target = base + offset;
        if (target < 0) return -1;
        at_ = static_cast<std::size_t>(target);
        return target;
    }

    std::size_t read(char* into, std::size_t size, std::size_t count) {
        if (size == 0 || count > SIZE_MAX / size) return 0;
        const std::size_t wanted = size * count;
        const std::size_t present = at_ < bytes_.size() ? std::min(wanted, bytes_.size() - at_) : 0;
        std::copy_n(bytes_.data() + at_, present, into);
        std::fill_n(into + present, wanted - present, '\xff');
        at_ += wanted;
        return count;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

// A scan may take a few bytes and still be a pass over the whole picture. Encoders write about ten.
bool jpeg_has_too_many_scans(std::string_view bytes) {
    constexpr int most_scans = 64;
    constexpr unsigned end_of_image = 0xd9;
    constexpr unsigned start_of_scan = 0xda;
    int scans = 0;
    for (auto at = bytes.find('\xff'); at != bytes.npos && at + 4 <= bytes.size();) {
        const auto marker = big_endian(bytes, at + 1, 1);
        if (marker == end_of_image) break;
        scans += marker == start_of_scan;
        const bool has_length = marker >= 0xc0 && marker != 0xff && (marker < 0xd0 || marker > end_of_image);
        at = bytes.find('\xff', has_length ? at + 2 + big_endian(bytes, at + 2, 2) : at + 1);
    }
    return scans > most_scans;
}

}  // namespace

std::optional<image> decode_image(std::string_view bytes, std::int64_t pixel_limit) {
    const auto png_pixels = png_pixel_count(bytes);
    const auto pixel_count = png_pixels ? png_pixels : jpeg_pixel_count(bytes);
    if (!pixel_count || *pixel_count == 0 || *pixel_count > static_cast<std::uint64_t>(pixel_limit))
        return std::nullopt;

    if (!png_pixels && jpeg_has_too_many_scans(bytes)) return std::nullopt;
    // The general decoder would hand out the four inks as if they were colour and alpha.
    if (!png_pixels && is_cmyk_jpeg(bytes)) return decode_cmyk_jpeg(bytes);
    const auto bare_png = png_pixels ? png_picture_chunks(bytes) : std::nullopt;
    if (png_pixels && !bare_png) return std::nullopt;

    // The JPEG decoder ends a file that breaks off by itself.
    png_source source(bare_png ? std::string_view(*bare_png) : std::string_view());
    const owned_stream stream =
        png_pixels
            ? source.stream()
            : owned_stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) return std::nullopt;
    owned_surface decoded((png_pixels ? IMG_LoadPNG_RW : IMG_LoadJPG_RW)(stream.get()), SDL_FreeSurface);
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!decoded) return std::nullopt;

    image picture(decoded->w, decoded->h);
    SDL_ConvertPixels(decoded->w, decoded->h, SDL_PIXELFORMAT_RGBA32, decoded->pixels, decoded->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.pixels().data(), picture.width() * 4);
    return picture;
}

std::optional<image> load_image(const path& file, std::int64_t pixel_limit) {
    const auto bytes = read_file(file);
    return bytes ? decode_image(*bytes, pixel_limit) : std::nullopt;
}

std::optional<std::string> encode_png(const image& picture) {
    const owned_surface view(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<color*>(picture.pixels().data()), picture.width(),
                                           picture.height(), 32, picture.width() * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Room for pixels that do not compress at all, with the format's own bytes on top.
    std::string bytes(picture.pixels().size() * 5 + 4096, '\0');
    const owned_stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!view || !stream || IMG_SavePNG_RW(view.get(), stream.get(), 0) != 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

outcome save_png(const path& file, const image& picture) {
    file_batch batch;
    save_png(batch, file, picture);
    return batch.commit();
}

void save_png(file_batch& batch, const path& file, const image& picture) {
    if (auto bytes = encode_png(picture)) {
        batch.write(file, std::move(*bytes));
    } else {
        batch.fail(file);
    }
}

}  // namespace brackwind
