/*
 * Draws small shared marks from plain shapes and icons; whatever they show comes in as arguments,
 * so nothing is remembered between frames.
 */
#include "art/look/marks.h"

#include <cmath>
#include <numbers>

#include "art/look/icons.h"
#include "art/look/theme.h"

namespace brackwind {

void draw_checkbox(painter& paint, rect box, bool on, bool held) {
    paint.fill_round_rect(box, theme::corner, theme::pressed(theme::ink, held));
    paint.stroke_round_rect(box, theme::corner, 2, theme::raised);
    if (on) paint.fill_round_rect(box.inset(box.w / 5), 2, white);
}

void draw_stars(painter& paint, rect area, double rating) {
    const float pitch = area.w / 5;
    for (int star = 0; star < 5; ++star) {
        const point centre{area.x + pitch * (star + 0.5f), area.centre().y};
        // How much of this star the rating covers: 3.5 leaves 0.5 for the fourth star, which is
        // drawn half, and -0.5 for the fifth, which stays a grey outline.
        const double lit = rating - star;
        const icon symbol = lit >= 0.75 ? icon::star : lit >= 0.25 ? icon::star_half : icon::star_outline;
        draw_icon(paint, symbol, centre, std::min(pitch, area.h), lit >= 0.25 ? theme::amber : theme::grey);
    }
}

void draw_spinner(painter& paint, point centre, float radius, int picture) {
    constexpr int dots = 8;
    for (int dot = 0; dot < dots; ++dot) {
        // Angle 0 is at the top and grows clockwise. With picture 2, dot 7 lands on place 1, an
        // eighth of a turn past the top.
        const float angle = 2 * std::numbers::pi_v<float> * ((dot + picture) % dots) / dots;
        // Later dots are larger and more opaque, up to 1 for the last, which leads the turn.
        const float share = (dot + 1.0f) / dots;
        paint.fill_circle(centre + point{std::sin(angle), -std::cos(angle)} * radius,
                          radius * (0.12f + 0.12f * share), theme::amber.faded(share));
    }
}

void draw_missing_texture(painter& paint, rect area) {
    paint.stroke_round_rect(area.inset(2), theme::corner, 2, theme::panel);
    draw_icon(paint, icon::image_broken_variant, area.centre(), area.w * 0.5f, theme::raised);
}

void draw_framed_tile(painter& paint, const texture& sheet, int tile, rect area) {
    paint.fill_rect(area, theme::card);
    paint.draw_tile(sheet, tile, area);
}

}  // namespace brackwind
