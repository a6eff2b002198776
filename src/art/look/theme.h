// The app's colours, measures and text styles.
#pragma once

#include "art/look/fonts.h"

namespace brackwind::theme {

inline constexpr color ink = color::hex(0x1c1c28);     // background, value fields, text on amber
inline constexpr color card = color::hex(0x2c2c3e);    // rows, cells
inline constexpr color panel = color::hex(0x434358);   // header, side panels
inline constexpr color raised = color::hex(0x5a5a74);  // buttons
inline constexpr color amber = color::hex(0xffcc00);   // what is selected, and a screen's one main action
inline constexpr color red = color::hex(0xff6b5e);     // delete icons
inline constexpr color grey = color::hex(0xa0a0a0);    // secondary text

// Over a screen that waits for a dialog or for loading.
inline constexpr color veil = black.faded(0.62f);

// Each kind of thing keeps its accent wherever it shows.
inline constexpr color orange = color::hex(0xff8a65);  // textures
inline constexpr color violet = color::hex(0xb88aff);  // objects
inline constexpr color green = color::hex(0x60d08c);   // levels
inline constexpr color blue = color::hex(0x5ab4ff);    // models
inline constexpr color pink = color::hex(0xff7eb6);    // songs
inline constexpr color teal = color::hex(0x4dd8cc);    // settings

inline constexpr float corner = 8;
inline constexpr float gap = 8;
inline constexpr float header_height = 64;

inline constexpr text_style title{&interface_bold, 26};
inline constexpr text_style row{&interface_font, 21};
inline constexpr text_style strong{&interface_bold, 21};
inline constexpr text_style note{&interface_font, 18, grey};
inline constexpr text_style caption{&interface_bold, 16};
inline constexpr text_style small{&interface_font, 14};

// Whether dark marks are easier to read on it than white ones.
constexpr bool is_light(color face) {
    return 30 * face.r + 59 * face.g + 11 * face.b > 150 * 100;
}

// The look of a light face while it is held down.
constexpr color darkened(color face, bool held) {
    return held ? face.mixed(black, 0.18f) : face;
}

// The look of one of the theme's faces while it is held down.
constexpr color pressed(color face, bool held = true) {
    return held && face != amber ? face.mixed(white, 0.16f) : darkened(face, held);
}

}  // namespace brackwind::theme
