// How a text looks.
#pragma once

#include <string_view>

#include "platform/base/color.h"

namespace brackwind {

struct font_face {
    std::string_view file;                // within the folder "fonts" beside the program
    const font_face* fallback = nullptr;  // for the glyphs that this one lacks
    float scale = 1;       // evens out faces that look larger or smaller than their capitals say
    bool symbols = false;  // sized and centred by its square, not by its capitals
};

enum class align { start, centre, end };

struct text_style {
    const font_face* face = nullptr;
    float size = 21;
    color ink = white;
    align across = align::start;
    align down = align::start;

    // In every face, capitals are this high and lines this far apart.
    constexpr float capital_height() const { return size * 0.714f; }
    constexpr float line_height() const { return size * 1.36f; }

    constexpr text_style sized(float to) const { return {face, to, ink, across, down}; }
    constexpr text_style colored(color to) const { return {face, size, to, across, down}; }
    constexpr text_style aligned(align x, align y) const { return {face, size, ink, x, y}; }
    constexpr text_style centred() const { return aligned(align::centre, align::centre); }
    constexpr text_style right_aligned() const { return aligned(align::end, down); }
};

}  // namespace brackwind
