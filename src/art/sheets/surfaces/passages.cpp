// Doors, and walls that can be shot through or seen through.
#include "art/sheets/surfaces/materials.h"
#include "art/sheets/surfaces/surfaces.h"

namespace brackwind::sheet_art {
namespace {

constexpr pixel_grid keyhole = ".kk. kkkk kkkk .kk. .kk. .kk.";

// The lock's colour replaces the iron of both bands, so a locked door can be told by more than its
// plate. A locked door returns early and gets no ring handle.
void wooden_door(canvas& c, const palette& p, std::optional<color> lock) {
    lay_boards(c, lie::upright, shade(p.wood, -0.4f), 30);
    for (const float y : {5.0f, 24.0f}) {
        c.block({2, y, 28, 4}, lock.value_or(p.iron));
        for (float x = 5; x < 28; x += 7) c.block({x, y + 1, 1, 1}, p.steel);
    }
    // The stone frame goes on after the bands and covers their outermost pixels, so they seem to
    // run behind it.
    for (float y = 0; y < tile_size; y += 8) {
        for (const float x : {0.0f, 29.0f}) c.block({x, y, 3, 8}, p.stone);
    }
    for (float x = 0; x < tile_size; x += 8) c.block({x, 0, 8, 3}, p.stone);
    if (lock) {
        c.block({19, 11, 8, 11}, *lock);
        c.stamp({21, 13}, keyhole, {{"k", soot}});
        return;
    }
    // A dark ring slightly lower and to the right is the shadow of the gold one painted over it.
    c.ring({23.5f, 18.5f}, 3.5f, 3.5f, 1.4f, soot);
    c.ring({23, 17.5f}, 3.5f, 3.5f, 1.4f, p.gold);
    c.ball({23, 14}, 2, 2, p.iron);
}

// Two leaves of 13 pixels meet between columns 15 and 16. Without a lock the signal lights are
// green; with one they take its colour, and each leaf gets a coloured band as well.
void sliding_door(canvas& c, const palette& p, std::optional<color> lock) {
    const color signal = lock.value_or(p.green);
    c.block(whole_tile, p.iron);
    for (const float x : {3.0f, 16.0f}) {
        c.block({x, 3, 13, 29}, shade(p.steel, -0.4f));
        c.recess({x + 3, 6, 7, 4}, shade(p.glow, -2.5f));
        if (lock) c.flat({x + 1, 14, 11, 5}, shade(signal, -0.4f));
    }
    warning_stripes(c, {3, 26, 26, 4}, p.gold);
    // Drawn after the stripes, so that the gap between the leaves cuts through them.
    c.flat({15, 3, 1, 29}, soot);
    c.ball({16, 16.5f}, 5.5f, 5.5f, p.iron);
    c.ball({16, 16.5f}, 3.4f, 3.4f, shade(signal, 0.5f));
    c.flat({11, 1, 10, 1}, signal);
    for (const float x : {1.0f, 30.0f}) c.flat({x, 10, 1, 12}, signal);
}

void steel_door(canvas& c, const palette& p, std::optional<color> lock) {
    const color paint = lock.value_or(color::hex(0x6a726c));
    c.block(whole_tile, p.iron);
    c.block({3, 2, 26, 30}, paint);
    c.recess({9, 5, 14, 8}, color::hex(0x38464c));
    c.line({{12, 11}, {17, 6}}, color::hex(0x70848c), 2);
    for (float y = 22; y < 29; y += 2) c.block({9, y, 14, 1}, shade(paint, -0.6f));
    // Rust goes on before the hinges and the handle, which therefore stay bare metal.
    stain(c, field::rough(31, 8, 3), 0.15f, color::hex(0x5c3622), 0.8f);
    for (const float y : {6.0f, 23.0f}) c.column({2, y, 3, 4}, p.steel);
    c.block({24, 14, 3, 7}, p.steel);
    c.pipe({20, 15, 6, 2}, shade(p.steel, 1));
    if (lock) c.flat({25, 18, 1, 2}, soot);
}

void cracks(canvas& c, color value) {
    c.line({{15, 15}, {12, 11}, {13, 7}, {9, 2}}, value);
    c.line({{15, 15}, {20, 12}, {22, 8}, {28, 5}}, value);
    c.line({{15, 15}, {19, 19}, {24, 20}, {28, 26}}, value);
    c.line({{15, 15}, {13, 21}, {15, 25}, {12, 30}}, value);
    c.line({{15, 15}, {9, 17}, {6, 15}, {2, 18}}, value);
    // Covers the point where the five cracks meet with one ragged hole.
    c.patch({{12, 13}, {18, 12}, {19, 17}, {14, 19}}, value);
}

void cracked_wall(canvas& c, const palette& p) {
    paint_surface(c, p, 0);
    // The pale copy is painted first, one pixel down and to the right, and shows as a lit edge
    // beside the dark cracks. The shift stays on the canvas until it is placed anew, so it has to
    // be reset before the second pass.
    c.place({.shift = {1, 1}});
    cracks(c, shade(c.picture().at(5, 13), 1.5f));
    c.place({});
    cracks(c, soot);
}

void broken_wall(canvas& c, const palette& p) {
    paint_surface(c, p, 0);
    // Must be read before the hole is cut, whose edge passes right beside this pixel.
    const color debris = c.picture().at(5, 13);
    c.patch({{5, 32},
             {5, 24},
             {2, 22},
             {3, 16},
             {6, 15},
             {4, 9},
             {9, 7},
             {10, 3},
             {16, 4},
             {20, 2},
             {23, 7},
             {28, 8},
             {26, 14},
             {30, 17},
             {29, 23},
             {26, 25},
             {28, 32}},
            transparent);
    for (const rect piece :
         {rect{3, 28, 7, 4}, {5, 25, 4, 3}, {12, 29, 4, 3}, {21, 28, 7, 4}, {18, 30, 3, 2}})
        c.block(piece, debris);
    // Comes last so that it follows the hole and the fallen pieces together.
    c.outline();
}

// No wall is painted underneath, so the gaps keep what the canvas held. Bars stand 8 apart, at 3,
// 11, 19 and 27, and keep that distance across neighbouring tiles.
void bars(canvas& c, const palette& p) {
    for (float x = 3; x < tile_size; x += 8) c.column({x, 0, 2, 32}, p.is_scifi() ? p.glow : p.steel);
    for (const float y : {0.0f, 29.0f}) c.pipe({0, y, 32, 3}, shade(p.iron, 0.6f));
    if (!p.is_scifi()) c.pipe({0, 15, 32, 2}, shade(p.iron, 0.6f));
    c.outline();
}

}  // namespace

void paint_door(canvas& c, const palette& p, int index) {
    const auto door = p.set == stock_set::general ? wooden_door : p.is_scifi() ? sliding_door : steel_door;
    // Index 0 is the door without a lock; index 1 takes the first key colour, and so on.
    door(c, p, index == 0 ? std::nullopt : std::optional(p.key_colors().at(index - 1)));
}

void paint_barrier(canvas& c, const palette& p, int index) {
    // The order is the barrier's index. An index outside the table makes `at` throw.
    constexpr std::array barriers{cracked_wall, broken_wall, bars};
    barriers.at(index)(c, p);
}

}  // namespace brackwind::sheet_art
