/*
 * Paints the run's controls in layers, a rounded plate first and the icons or number over it, so
 * that the marks stand out from whatever lies below. The functions keep no state: the caller
 * passes in what is on, lit or held.
 */
#include "runtime/screens/screen_art.h"

#include <algorithm>

#include "art/look/theme.h"

namespace brackwind {
namespace {

constexpr float resting_opacity = 0.5f;
constexpr float plate_corner = 6;

struct plate_colors {
    color face = theme::ink;
    color mark = white;
};

// A light ground gets a white plate with black marks; any other keeps the defaults of
// plate_colors.
plate_colors colors_on(color ground) {
    return theme::is_light(ground) ? plate_colors{white, black} : plate_colors{};
}

void draw_plate(painter& paint, rect area, float corner, plate_colors colors = {}) {
    paint.fill_round_rect(area, corner, colors.face);
    paint.stroke_round_rect(area, corner, 0.75f, colors.mark.faded(0.3f));
}

// A control of the title screen's top band, a little inside its cells.
rect band_plate(rect area) {
    return area.inset(3);
}

}  // namespace

void draw_audio_toggle(painter& paint, rect area, color ground, const toggle_look& look, bool on, bool held) {
    const auto faded = paint.faded(held ? 1 : resting_opacity);
    const plate_colors colors = colors_on(ground);
    const rect plate = band_plate(area);
    draw_plate(paint, plate, plate_corner, colors);
    draw_icon(paint, on ? look.on : look.off, plate.centre(), 28, on ? colors.mark : theme::red);
}

void draw_rating_stars(painter& paint, rect area, color ground, int lit) {
    constexpr int star_count = 5;
    // One lit star is enough for full opacity and the default plate, whatever the ground; with
    // none lit the band rests at half opacity.
    const auto faded = paint.faded(lit > 0 ? 1 : resting_opacity);
    const plate_colors colors = lit > 0 ? plate_colors{} : colors_on(ground);
    const rect plate = band_plate(area);
    draw_plate(paint, plate, plate_corner, colors);
    for (int star = 0; star < star_count; ++star) {
        // The half puts a star in the middle of its fifth: an area 250 wide from x = 230 has
        // centres at 255, 305, 355, 405 and 455. It divides the area, not the inset plate, to
        // agree with the touch cells.
        const point centre{area.x + area.w * (star + 0.5f) / star_count, plate.centre().y};
        draw_icon(paint, star < lit ? icon::star : icon::star_outline, centre, 32,
                  star < lit ? theme::amber : colors.mark);
    }
}

void draw_run_back_button(painter& paint, rect area) {
    draw_plate(paint, area.inset(2), plate_corner);
    draw_icon(paint, icon::arrow_left, area.centre(), 18);
}

void draw_level_tile(painter& paint, rect area, point label_centre, const level_tile_look& look, bool held) {
    // Low tiles get a smaller corner: 4 at a height of 16, and the full 6 from 24 up. Holding a
    // tile that is not open leaves its face unchanged.
    paint.fill_round_rect(area, std::min(plate_corner, area.h / 4),
                          theme::pressed(look.face, held && look.open));
    paint.draw_text(std::to_string(look.number), label_centre, theme::caption.colored(look.ink).centred());
}

}  // namespace brackwind
