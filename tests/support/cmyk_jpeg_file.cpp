/*
 * Encodes a flat CMYK picture with libjpeg into a growing memory buffer and returns a copy of its
 * bytes.
 */
#include "support/cmyk_jpeg_file.h"

// The encoder's header needs the standard types declared before it.
#include <jpeglib.h>
#include <cstdio>

#include <cstdlib>
#include <vector>

namespace brackwind {

std::string cmyk_jpeg(int width, int height, inks fill, bool adobe, const inks* left) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = static_cast<JDIMENSION>(width);
    encoder.image_height = static_cast<JDIMENSION>(height);
    encoder.input_components = 4;
    encoder.in_color_space = JCS_CMYK;
    // The defaults follow from in_color_space and set write_Adobe_marker too, so the colour space
    // must be set before this call and the marker after it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 100, TRUE);
    encoder.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_start_compress(&encoder, TRUE);

    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 4);
    for (int x = 0; x < width; ++x) {
        // The half rounds down: at width 5, columns 0 and 1 take `left` and the other three take
        // `fill`.
        const inks& mix = left && x < width / 2 ? *left : fill;
        for (int ink = 0; ink < 4; ++ink)
            row[static_cast<std::size_t>(x) * 4 + ink] = adobe ? 255 - mix[ink] : mix[ink];
    }
    for (JSAMPROW rows[] = {row.data()}; encoder.next_scanline < encoder.image_height;)
        jpeg_write_scanlines(&encoder, rows, 1);
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // libjpeg leaves its buffer to the caller, hence the copy before the free.
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

}  // namespace brackwind
