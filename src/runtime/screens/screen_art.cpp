#include "runtime/screens/screen_art.h"

#include <algorithm>
#include <optional>

#include "art/look/theme.h"

namespace brackwind {
namespace {

// The top band lies half transparent over the game's own screen, whatever happens to it.
constexpr float band_opacity = 0.5f;
constexpr float plate_corner = 6;

struct plate_colors {
    color face = theme::ink;
    color mark = white;
};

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

// A symbol on a plate, half transparent, in the mark colour of the ground unless `tint` says otherwise.
void draw_band_control(painter& paint, rect area, color ground, icon symbol, float size,
                       std::optional<color> tint = {}) {
    const auto faded = paint.faded(band_opacity);
    const plate_colors colors = colors_on(ground);
    const rect plate = band_plate(area);
    draw_plate(paint, plate, plate_corner, colors);
    draw_icon(paint, symbol, plate.centre(), size, tint.value_or(colors.mark));
}

}  // namespace

void draw_audio_toggle(painter& paint, rect area, color ground, const toggle_look& look, bool on) {
    draw_band_control(paint, area, ground, on ? look.on : look.off, 28,
                      on ? std::nullopt : std::optional{theme::red});
}

void draw_rating_star(painter& paint, rect area, color ground) {
    draw_band_control(paint, area, ground, icon::star, 32);
}

void draw_run_back_button(painter& paint, rect area) {
    draw_plate(paint, area.inset(2), plate_corner);
    draw_icon(paint, icon::arrow_left, area.centre(), 18);
}

void draw_level_tile(painter& paint, rect area, point label_centre, const level_tile_look& look) {
    paint.fill_round_rect(area, std::min(plate_corner, area.h / 4), look.face);
    paint.draw_text(std::to_string(look.number), label_centre, theme::caption.colored(look.ink).centred());
}

}  // namespace brackwind
