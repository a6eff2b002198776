#include "platform/images/cmyk_jpeg.h"

// The decoder's header needs the standard types declared before it.
#include <jpeglib.h>
#include <cstdio>

#include <csetjmp>
#include <vector>

namespace brackwind {
namespace {

constexpr int ink_channels = 4;

// The decoder reports a damaged file by a jump back to the last `setjmp`, never by ending the app. Only the
// two functions below set it, and nothing in them has a destructor that the jump could pass over.
struct jump_on_error : jpeg_error_mgr {
    std::jmp_buf back;
};

[[noreturn]] void jump_back(j_common_ptr decoder) {
    std::longjmp(static_cast<jump_on_error*>(decoder->err)->back, 1);
}

void say_nothing(j_common_ptr /*decoder*/) {}

struct cmyk_decoder {
    cmyk_decoder() {
        decoder.err = jpeg_std_error(&errors);
        errors.error_exit = jump_back;
        errors.output_message = say_nothing;
        jpeg_create_decompress(&decoder);
    }
    ~cmyk_decoder() { jpeg_destroy_decompress(&decoder); }
    cmyk_decoder(const cmyk_decoder&) = delete;
    cmyk_decoder& operator=(const cmyk_decoder&) = delete;

    jpeg_decompress_struct decoder{};
    jump_on_error errors{};
};

bool read_header(cmyk_decoder& reading, std::string_view bytes) {
    if (setjmp(reading.errors.back)) return false;
    jpeg_mem_src(&reading.decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return jpeg_read_header(&reading.decoder, TRUE) == JPEG_HEADER_OK &&
           reading.decoder.num_components == ink_channels;
}

// Without the mark of Adobe's encoders the samples are amounts of ink; with it they are stored inverted, so
// that 255 is no ink. Either way the ink of a channel takes away from its colour, and black from all three.
color from_inks(const JSAMPLE* inks, bool inverted) {
    const auto left = [&](int channel) { return inverted ? inks[channel] : 255 - inks[channel]; };
    const auto channel = [&](int ink) { return (left(ink) * left(3) + 127) / 255; };
    return color::rgb(channel(0), channel(1), channel(2));
}

// `pixels` has room for the whole picture and `row` for one row of samples.
bool read_pixels(cmyk_decoder& reading, JSAMPLE* row, color* pixels) {
    jpeg_decompress_struct& decoder = reading.decoder;
    if (setjmp(reading.errors.back)) return false;
    decoder.out_color_space = JCS_CMYK;
    jpeg_start_decompress(&decoder);
    if (decoder.output_components != ink_channels || decoder.output_width != decoder.image_width ||
        decoder.output_height != decoder.image_height)
        return false;
    while (decoder.output_scanline < decoder.output_height) {
        color* line = pixels + std::size_t{decoder.output_scanline} * decoder.output_width;
        JSAMPROW rows[] = {row};
        if (jpeg_read_scanlines(&decoder, rows, 1) != 1) return false;
        for (JDIMENSION x = 0; x < decoder.output_width; ++x)
            line[x] = from_inks(row + std::size_t{x} * ink_channels, decoder.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

}  // namespace

bool is_cmyk_jpeg(std::string_view bytes) {
    cmyk_decoder reading;
    return read_header(reading, bytes);
}

std::optional<image> decode_cmyk_jpeg(std::string_view bytes) {
    cmyk_decoder reading;
    if (!read_header(reading, bytes)) return std::nullopt;
    image picture(static_cast<int>(reading.decoder.image_width),
                  static_cast<int>(reading.decoder.image_height));
    std::vector<JSAMPLE> row(std::size_t{reading.decoder.image_width} * ink_channels);
    if (!read_pixels(reading, row.data(), picture.pixels().data())) return std::nullopt;
    return picture;
}

}  // namespace brackwind
