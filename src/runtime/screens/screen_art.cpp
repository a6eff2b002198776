#include "runtime/screens/screen_art.h"

#include <algorithm>
#include <cmath>

#include "art/look/theme.h"

namespace brackwind {
namespace {

constexpr float resting_opacity = 0.5f;
constexpr float plate_corner = 6;
constexpr text_style plate_caption = theme::caption.sized(8).centred();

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

// A control of the title screen's top band: a plate with room for symbols over a caption.
// Gives the height at which the symbols stand.
float draw_band_plate(painter& paint, rect area, std::string_view caption, plate_colors colors) {
    const rect plate = area.inset(3);
    draw_plate(paint, plate, plate_corner, colors);
    paint.draw_text(caption, {plate.centre().x, plate.bottom() - 8.5f}, plate_caption.colored(colors.mark));
    return plate.y + 16.5f;
}

}  // namespace

void draw_audio_toggle(painter& paint, rect area, color ground, const toggle_look& look, bool on, bool held) {
    const auto faded = paint.faded(held ? 1 : resting_opacity);
    const plate_colors colors = colors_on(ground);
    const point centre{area.centre().x, draw_band_plate(paint, area, look.caption, colors)};
    draw_icon(paint, on ? look.on : look.off, centre, 24, on ? colors.mark : theme::red);
}

void draw_rating_stars(painter& paint, rect area, color ground, int lit) {
    constexpr int star_count = 5;
    const auto faded = paint.faded(lit > 0 ? 1 : resting_opacity);
    const plate_colors colors = lit > 0 ? plate_colors{} : colors_on(ground);
    const float y = draw_band_plate(paint, area, "RATE THIS GAME", colors);
    for (int star = 0; star < star_count; ++star) {
        const point centre{area.x + area.w * (star + 0.5f) / star_count, y};
        draw_icon(paint, star < lit ? icon::star : icon::star_outline, centre, 28,
                  star < lit ? theme::amber : colors.mark);
    }
}

void draw_tap_prompt(painter& paint, icon symbol, std::string_view caption, int frame, bool held) {
    constexpr point centre{240, 287.5f};
    constexpr float fade_in_frames = 15;
    constexpr float symbol_size = 16;
    constexpr float padding = 14;
    constexpr text_style style = theme::caption.sized(11).aligned(align::start, align::centre);

    const auto faded = paint.faded(frame / fade_in_frames);
    const rect plate =
        rect::around(centre, 2 * padding + symbol_size + 6 + paint.text_width(caption, style), 28);
    const float breath = 0.5f - 0.5f * std::cos(frame * 0.06f);
    draw_plate(paint, plate, plate.h / 2, {theme::pressed(theme::ink, held)});
    paint.stroke_round_rect(plate, plate.h / 2, 1, theme::amber.faded(held ? 1 : breath));
    draw_icon(paint, symbol, {plate.x + padding - 2 + symbol_size / 2, centre.y}, symbol_size, theme::amber);
    paint.draw_text(caption, {plate.x + padding + symbol_size + 4, centre.y}, style);
}

void draw_run_back_button(painter& paint, rect area) {
    draw_plate(paint, area.inset(2), plate_corner);
    draw_icon(paint, icon::arrow_left, area.centre(), 18);
}

// The label stands to the right of the tile's middle and below it. A spine as wide as twice that offset, and
// a symbol over the number, put it back in balance.
void draw_level_tile(painter& paint, rect area, point label_centre, const level_tile_look& look, bool held) {
    const float corner = std::min(plate_corner, area.h / 4);
    const float spine_width = 2 * (label_centre.x - area.centre().x);
    const color face = theme::pressed(look.face, held && look.open);
    const color edge = face.mixed(look.ink, 0.32f);
    paint.fill_round_rect(area, corner, face);
    {
        const auto spine = paint.clipped({area.x, area.y, spine_width, area.h});
        paint.fill_round_rect(area, corner, edge);
    }
    paint.stroke_round_rect(area, corner, 0.75f, edge);

    const float size = std::min(area.h * 0.42f, 48.0f);
    paint.draw_text(std::to_string(look.number), label_centre,
                    theme::strong.sized(size).colored(look.ink).centred());
    const float symbol_size = size * 0.46f;
    draw_icon(paint, look.open ? icon::play : icon::lock, label_centre - point{0, size * 0.78f}, symbol_size,
              look.ink.faded(0.7f));
}

}  // namespace brackwind
