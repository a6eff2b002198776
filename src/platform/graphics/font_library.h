// Opens fonts as they are first needed, measures texts and rasterises glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/text_style.h"

namespace brackwind {

// The shares of a pixel that a shape covers, row by row.
struct coverage {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen's place on the baseline
    int top = 0;
    std::vector<std::uint8_t> values;
};

struct glyph {
    int face = 0;
    unsigned index = 0;
    float advance = 0;  // at size 1
};

class font_library {
public:
    font_library();
    ~font_library();

    // Throws std::runtime_error when the font's file cannot be opened.
    const glyph& find_glyph(const font_face& face, char32_t character);
    // `shift` moves the glyph to the right by a fraction of a pixel.
    coverage rasterise(const glyph& shape, float pixel_size, float shift);

    // Of the widest line.
    float text_width(std::string_view text, const text_style& style);
    // The text as one line that ends in an ellipsis when it is wider than `width`; a text of digits alone,
    // such as an id, begins with it instead.
    std::string shortened(std::string_view text, const text_style& style, float width);
    // The text with line feeds put in so that no line is wider than `width`.
    std::string wrapped(std::string_view text, const text_style& style, float width);

private:
    struct faces;
    std::unique_ptr<faces> faces_;
};

}  // namespace brackwind
