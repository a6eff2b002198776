/*
 * Draws symbols as text, taking an icon's value as its character in the icon font.
 */
#include "art/look/icons.h"

#include "art/look/fonts.h"
#include "platform/base/text.h"

namespace brackwind {

void draw_icon(painter& paint, icon symbol, point centre, float size, color ink) {
    const auto character = static_cast<char32_t>(symbol);
    paint.draw_text(encode_utf8({&character, 1}), centre, text_style{&icon_font, size, ink}.centred());
}

void draw_badge(painter& paint, icon symbol, point centre, float radius, color accent) {
    paint.fill_circle(centre, radius, accent.faded(0.17f));
    // A radius of 20 gives a symbol of size 23 on a disc 40 wide.
    draw_icon(paint, symbol, centre, radius * 1.15f, accent);
}

}  // namespace brackwind
