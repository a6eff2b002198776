/*
 * Draws a run's round on-screen button: a disc with a ring, then a weapon number or a symbol on
 * top.
 */
#include "art/look/game_button_art.h"

#include "art/look/icons.h"
#include "art/look/theme.h"

namespace brackwind {

void draw_game_button(painter& paint, game_button_image image, point centre, float opacity, bool held) {
    const auto faded = paint.faded(opacity);
    const bool shoots = image == game_button_image::shoot;
    const color mark = shoots ? theme::amber : white;
    // Shooting fills the whole touch area with a radius of 25; the others get 22.
    const float radius = game_button_size / 2 - (shoots ? 0 : 3);
    paint.fill_circle(centre, radius, held ? theme::raised : theme::ink);
    paint.stroke_circle(centre, radius, 2, mark);
    // Relies on the weapons coming first in the enum: weapon_3 has value 2 and shows "3".
    if (image <= game_button_image::weapon_5) {
        return paint.draw_text(std::to_string(static_cast<int>(image) + 1), centre, theme::strong.centred());
    }
    draw_icon(paint, shoots ? icon::crosshairs_gps : icon::reload, centre, shoots ? 32 : 26, mark);
}

}  // namespace brackwind
