#include "platform/images/image_file.h"

#include <SDL_image.h>

#include <memory>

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

}  // namespace

std::optional<image> decode_image(std::string_view bytes, std::int64_t pixel_limit) {
    const auto png_pixels = png_pixel_count(bytes);
    const auto pixel_count = png_pixels ? png_pixels : jpeg_pixel_count(bytes);
    if (!pixel_count || *pixel_count == 0 || *pixel_count > static_cast<std::uint64_t>(pixel_limit))
        return std::nullopt;

    const owned_stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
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
    const auto bytes = encode_png(picture);
    return bytes ? write_file(file, *bytes) : outcome::failed(file.filename());
}

}  // namespace brackwind
