#include "art/look/brand.h"

#include <cmath>

#include "art/look/theme.h"
#include "art/sheets/stock_sheets.h"
#include "art/sheets/stock_tiles.h"

namespace brackwind {
namespace {

namespace tiles = stock_tiles;

constexpr float cell = 32;

// The viewer stands at x 0 and looks along +x, towards the gate.
quad_list build_courtyard() {
    quad_list quads;
    const auto wall = [&](point from, point to, float bottom, float height, int tile) {
        quads.add({from.x, from.y, bottom}, {to.x, to.y, bottom}, {from.x, from.y, bottom + height},
                  {to.x, to.y, bottom + height}, tile_texture_area(tile));
    };
    const auto figure = [&](float x, float y, float size, int tile) {
        wall({x, y - size / 2}, {x, y + size / 2}, 0, size, tile);
    };

    constexpr float gate = 6 * cell;
    for (int row = 0; row < 6; ++row) {
        const float x = row * cell;
        for (int column = -3; column <= 3; ++column) {
            const float y = (column - 0.5f) * cell;
            quads.add({x, y, 0}, {x, y + cell, 0}, {x + cell, y, 0}, {x + cell, y + cell, 0},
                      tile_texture_area(column == 0 ? tiles::floors[3]
                                                    : tiles::grounds[(row + column + 3) % 3 == 0]));
            if (row == 0)
                wall({gate, y}, {gate, y + cell}, 0, cell,
                     column == 0 ? tiles::doors[1] : tiles::walls[column % 2 ? 1 : 2]);
        }
        for (const float y : {-3.5f * cell, 3.5f * cell})
            wall({x, y}, {x + cell, y}, 0, cell, tiles::walls[row % 2 ? 0 : 11]);
    }
    for (const float side : {-1.0f, 1.0f}) {
        figure(gate + 24, side * 104, 72, tiles::decorations[side < 0 ? 9 : 10]);
        figure(gate + 40, side * 156, 84, tiles::decorations[side < 0 ? 10 : 9]);
        figure(gate - 10, side * 27, 22, tiles::decorations[6]);
        figure(gate - 16, side * 92, 26, tiles::decorations[11]);
    }
    figure(92, -54, 32, tiles::monster_attacking[0]);
    figure(100, 57, 32, tiles::enemy_idle);
    figure(150, -40, 16, tiles::decorations[0]);
    figure(150, 44, 16, tiles::decorations[2]);
    return quads;
}

// A block, as games are built of, with the wind blowing off it.
void draw_emblem(painter& paint) {
    constexpr point top{16, -40}, centre{16, 0}, bottom{16, 40};
    constexpr point left{-19, -20}, right{51, -20}, drop{0, 40};
    const point lid[] = {top, right, centre, left};
    const point lit[] = {left, centre, bottom, left + drop};
    const point shaded[] = {centre, right, right + drop, bottom};
    paint.fill_polygon(lid, color::hex(0xffe680));
    paint.fill_polygon(lit, theme::amber);
    paint.fill_polygon(shaded, color::hex(0xe08a00));
    for (const rect gust : {rect{-51, -18, 25, 7}, rect{-62, -3.5f, 36, 7}, rect{-45, 11, 19, 7}})
        paint.fill_round_rect(gust, 3.5f, white);
}

}  // namespace

void draw_logo(painter& paint, point centre, float height) {
    constexpr std::string_view name = "Brackwind";
    constexpr text_style style = theme::title.sized(72).aligned(align::start, align::centre);
    constexpr float emblem_left = 62;
    constexpr float emblem_right = 72;
    const float scale = height / 80;
    const float width = emblem_left + emblem_right + paint.text_width(name, style);
    const auto placed = paint.moved({centre.x + (emblem_left - width / 2) * scale, centre.y}, scale);
    draw_emblem(paint);
    paint.draw_text(name, {emblem_right, 0}, style);
}

brand_picture::brand_picture()
    : sheet_(paint_stock_sheet(stock_set::general)), courtyard_(build_courtyard()) {}

void brand_picture::draw(painter& paint, int frame) const {
    constexpr color dusk = color::hex(0x4a3468);
    paint.fill_gradient({0, 0, design_space.w, 200}, theme::ink, dusk);
    paint.fill_gradient({0, 200, design_space.w, 90}, dusk, color::hex(0xe88a5c));

    // The view moves in steps of a tenth of a unit: less than a pixel on all but the nearest ground, which
    // lies in the dark under the menu. Between two steps a frame asks for the picture on show, which is not
    // drawn again, so the sway costs a few pictures a second rather than every frame.
    constexpr float step = 0.1f;
    const float sway = step * std::round(6 / step * std::sin(frame / 240.0f));
    scene(paint, design_space,
          {.eye = {0, sway, 24}, .target = {192, 0, 24}, .field_of_view = 54, .near_plane = 4})
        .draw(courtyard_, sheet_);
    // The foreground sinks into the dark, where the menu stands.
    paint.fill_gradient({0, 370, design_space.w, 270}, theme::ink.faded(0), theme::ink.faded(0.92f));
}

}  // namespace brackwind
