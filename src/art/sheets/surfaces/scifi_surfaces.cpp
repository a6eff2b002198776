// Panels, pipes, grates and lights for stations and ships, and the soil of other worlds.
#include "art/sheets/surfaces/materials.h"
#include "art/sheets/surfaces/surfaces.h"
#include "platform/base/random.h"

namespace brackwind::sheet_art {
namespace {

constexpr auto hex = color::hex;
constexpr color hull = hex(0x64748f);
constexpr color deck = hex(0x515b70);
constexpr color cavity = hex(0x191d2c);
constexpr color copper = hex(0xc8703a);

// One brick as large as the tile, with its joint along the right and bottom edges only. The rivets
// at 2 and 28 are thus even about the visible face, which ends at 30.
void plate(canvas& c, color metal) {
    lay_masonry(c, {.width = 32, .height = 32, .face = metal, .variety = 0});
    rivet_corners(c, {2, 2, 27, 27}, shade(metal, 1));
}

// Three layers from the outside in: a dim glow one pixel beyond the tube, the tube, and a nearly
// white core one pixel inside it. A tube 3 by 4 keeps a core of 1 by 2; one less than 3 thick has
// no room for a core.
void lamp(canvas& c, rect tube, color light) {
    c.flat(tube.inset(-1), cavity.mixed(light, 0.25f));
    c.flat(tube, light);
    c.flat(tube.inset(1), light.mixed(white, 0.75f));
}

void louvres(canvas& c, rect area, color metal) {
    c.flat(area, cavity);
    // Slats are 2 high with a dark row between, and one is painted only if a row stays free below
    // it. An area of 17 rows starting at 7 gets five slats, at 8, 11, 14, 17 and 20.
    for (float y = area.y + 1; y + 2 < area.bottom(); y += 3) c.block({area.x + 1, y, area.w - 2, 2}, metal);
}

void light_panel(canvas& c, const palette& p) {
    // The width stays at its default of 16, which gives two tall panels and is why the loop below
    // steps by half a tile.
    lay_masonry(c, {.height = 32, .face = hull, .variety = 0});
    for (const float x : {0.0f, 16.0f}) {
        c.recess({x + 3, 15, 9, 9}, shade(hull, -0.6f));
        // One pixel high, so this is a pair of rivets rather than four.
        rivet_corners(c, {x + 2, 2, 11, 1}, p.steel);
    }
    // Starts one pixel outside and ends one outside, so the bevelled ends are cut off and the band
    // runs on into the next tile.
    c.block({-1, 5, 34, 7}, p.iron);
    lamp(c, {4, 7, 24, 3}, p.glow);
    c.block({-1, 26, 34, 6}, p.iron);
    for (float x = 1; x < tile_size; x += 4) c.flat({x, 28, 2, 2}, cavity);
}

void riveted_plates(canvas& c, const palette& p) {
    lay_masonry(c, {.height = 16, .face = hull, .other_face = shade(p.steel, -0.7f), .seed = 2});
    for (const point at : {point{2, 2}, {18, 2}, {2, 18}, {18, 18}})
        rivet_corners(c, {at.x, at.y, 10, 10}, p.steel);
}

void hazard_wall(canvas& c, const palette& p) {
    plate(c, hull);
    c.block({0, 20, 31, 8}, p.iron);
    // One pixel smaller than the iron on each side, which leaves a rim round the stripes.
    warning_stripes(c, {1, 21, 29, 6}, p.gold);
    c.slab({{16, 3}, {24.5f, 17}, {7.5f, 17}}, p.gold);
    // Four rows, a gap and two rows make an exclamation mark on the triangle.
    c.stamp({15, 8}, "kk kk kk kk .. kk kk", {{"k", cavity}});
}

void vent(canvas& c, const palette& p) {
    plate(c, hull);
    c.block({4, 5, 23, 21}, shade(p.steel, -0.5f));
    louvres(c, {6, 7, 19, 17}, hull);
}

void upright_pipes(canvas& c, const palette& p) {
    struct duct {
        // `flange` is the row where the collar of the pipe begins.
        float x, width, flange;
        color metal;
    };
    c.flat(whole_tile, cavity);
    // The level pipes come first, so that the upright ones pass in front.
    for (const float y : {6.0f, 22.0f}) c.pipe({0, y, 32, 3}, p.iron);
    for (const duct& d : {duct{2, 8, 12, shade(p.steel, -0.5f)},
                          {13, 4, 24, copper},
                          {20, 6, 4, hull},
                          {28, 3, 17, p.leaf}}) {
        c.column({d.x, 0, d.width, 32}, d.metal);
        // The collar is one pixel wider than its pipe on both sides: the first duct covers columns
        // 2 to 9 and its collar 1 to 10.
        c.column({d.x - 1, d.flange, d.width + 2, 3}, shade(d.metal, 0.5f));
    }
}

void level_pipes(canvas& c, const palette& p) {
    lay_masonry(c, {.width = 8, .height = 32, .face = shade(p.iron, -0.7f), .variety = 0});
    c.pipe({0, 3, 32, 4}, copper);
    c.pipe({0, 11, 32, 9}, shade(p.steel, -0.5f));
    c.pipe({0, 24, 32, 5}, shade(p.blue, -0.7f));
    // Each clamp overlaps its pipe by one row above and below: the copper pipe fills rows 3 to 6,
    // its clamp 2 to 7. Changing a pipe means changing its clamp.
    for (const rect clamp : {rect{23, 2, 3, 6}, {3, 10, 3, 11}, {8, 23, 3, 7}}) c.pipe(clamp, hull);
    c.ring({18.5f, 15.5f}, 5.5f, 5.5f, 1.7f, shade(p.red, -0.5f));
    c.line({{14, 15}, {22, 15}}, shade(p.red, -1.2f));
    c.line({{18, 11}, {18, 19}}, shade(p.red, -1.2f));
}

void console(canvas& c, const palette& p) {
    plate(c, hull);
    c.block({4, 3, 23, 16}, p.iron);
    c.recess({6, 5, 19, 12}, hex(0x0c3030));
    c.line({{7, 12}, {10, 12}, {12, 8}, {15, 15}, {17, 12}, {23, 12}}, p.green);
    c.stamp({17, 7}, "gg.ggg ...... ..gg.g", {{"g", shade(p.glow, -1)}});
    c.recess({4, 21, 23, 7}, shade(p.iron, -1));
    float x = 6;
    // Five keys, 4 pixels apart from 6 to 22; the last ends at 24, still inside the recess. A
    // sixth would reach its right edge.
    for (const color key : {p.red, p.gold, p.green, p.steel, p.blue}) {
        c.block({x, 23, 3, 3}, key);
        x += 4;
    }
}

void computer_rack(canvas& c, const palette& p) {
    // Green is listed twice to make it twice as likely, and the cavity colour stands for a light
    // that is off. The range drawn below must match the length of this list.
    const color lights[] = {p.green, p.green, p.glow, p.gold, p.red, cavity};
    // The fixed seed gives the same lights each time the tile is painted.
    random_generator chance(8);
    // The default height of 8 makes four shelves, which the loop below follows in steps of 8.
    lay_masonry(c, {.width = 32, .face = shade(p.iron, -0.4f)});
    for (float y = 2; y < tile_size; y += 8) {
        for (float x = 5; x < 15; x += 2) c.flat({x, y, 1, 3}, cavity);
        for (float x = 17; x < 27; x += 3) c.flat({x, y, 2, 2}, lights[chance.between(0, 5)]);
    }
    for (const float x : {0.0f, 29.0f}) c.column({x, 0, 3, 32}, hull);
}

void star_window(canvas& c, const palette& p) {
    plate(c, hull);
    c.slab({{7, 4}, {24, 4}, {29, 9}, {29, 21}, {24, 26}, {7, 26}, {2, 21}, {2, 9}}, p.steel);
    // The glass lies inside the steel slab with the same eight corners drawn in, so the slab shows
    // as a frame.
    c.patch({{8, 6}, {23, 6}, {27, 10}, {27, 20}, {23, 24}, {8, 24}, {4, 20}, {4, 10}}, hex(0x0c0e28));
    for (const point star : {point{8, 10}, {13, 8}, {7, 18}, {12, 21}, {23, 9}, {11, 14}})
        c.flat({star.x, star.y, 1, 1}, p.paper);
    c.ball({19, 16}, 4.5f, 4.5f, copper);
    // Drawn after the ball, so that the ring passes in front of the planet.
    c.line({{13, 18}, {25, 14}}, hex(0xf0d8a8));
}

void laboratory_wall(canvas& c, const palette& p) {
    const color enamel = shade(p.paper, -0.4f);
    lay_masonry(c, {.height = 32, .face = enamel, .joint = hull, .variety = 0, .bevel = 0.5f});
    c.flat({0, 17, 32, 3}, hex(0xe8782a));
    c.flat({0, 21, 32, 1}, hex(0xe8782a));
    c.stamp({19, 4}, "aaaaaaaa ........ aaaaaaaa ........ aaaaaaaa", {{"a", hull}});
    c.block({-1, 28, 34, 4}, hull);
}

void reactor(canvas& c, const palette& p) {
    c.flat(whole_tile, cavity);
    for (const float x : {0.0f, 16.0f}) {
        c.column({x + 4, 0, 8, 32}, shade(p.green, -0.5f));
        c.flat({x + 6, 0, 2, 32}, p.green.mixed(white, 0.65f));
        for (const float y : {10.0f, 20.0f}) c.column({x + 3, y, 10, 2}, p.iron);
    }
    // The outer posts straddle the tile's edges, two pixels on each side. Neighbouring tiles
    // therefore complete one post of 4 pixels, as wide as the middle one.
    for (const float x : {-2.0f, 14.0f, 30.0f}) c.column({x, 0, 4, 32}, p.iron);
    // Eight rows each, of which only the inner four are seen; the outer bevels fall outside the
    // tile.
    for (const float y : {-4.0f, 28.0f}) c.block({-1, y, 34, 8}, hull);
}

void circuits(canvas& c, const palette& p) {
    constexpr color board = hex(0x14384a);
    const color trace = board.mixed(p.glow, 0.5f);
    c.flat(whole_tile, board);
    // Traces that leave the tile do so at the same row on both sides, here row 4, so they connect
    // to the next tile. Keep the ends equal when moving one.
    c.line({{0, 4}, {6, 4}, {10, 8}, {20, 8}, {24, 4}, {31, 4}}, trace);
    c.line({{0, 27}, {9, 27}, {12, 24}, {22, 24}, {25, 27}, {31, 27}}, trace);
    c.line({{15, 0}, {15, 31}}, trace);
    c.line({{0, 14}, {31, 14}}, trace);
    c.line({{4, 22}, {4, 20}, {7, 17}, {24, 17}, {27, 20}}, trace);
    // The first two pads are centred on the ends of the last trace, at 4, 22 and 27, 20.
    for (const point pad : {point{3, 21}, {26, 19}, {26, 8}, {2, 8}})
        c.stamp(pad, "ggg g.g ggg", {{"g", p.gold}});
    // Covers the crossing of the two straight traces, so they seem to lead into the chip.
    c.block({10, 11, 11, 10}, p.iron);
    lamp(c, {14, 14, 3, 4}, p.glow);
}

void cargo_crate(canvas& c, const palette& p) {
    constexpr color paint = hex(0xc86c28);
    c.block(whole_tile, p.iron);
    c.recess(whole_tile.inset(3), paint);
    for (float x = 6; x < 26; x += 6) c.block({x, 5, 3, 22}, paint);
    c.block({9, 12, 14, 8}, shade(p.paper, -0.5f));
    c.stamp({11, 14}, "k.kk.k.k.k k.kk.k.k.k k.kk.k.k.k k.kk.k.k.k", {{"k", cavity}});
    for (const point at : {point{0, 0}, {26, 0}, {0, 26}, {26, 26}}) c.block({at.x, at.y, 6, 6}, hull);
    // Comes after the corner plates, as the rivets at 2 and 29 sit on them.
    rivet_corners(c, whole_tile.inset(2), p.steel);
}

void fan(canvas& c, const palette& p) {
    // The middle of a tile of 32 pixels lies between pixels 15 and 16.
    constexpr point hub{15.5f, 15.5f};
    plate(c, hull);
    c.ball(hub, 13.4f, 13.4f, p.steel);
    c.oval(hub, 11.4f, 11.4f, cavity);
    for (float degrees = 0; degrees < 360; degrees += 90) {
        // One blade is described once and turned about the hub for all four. The turn stays on the
        // canvas, so it is cleared after the loop, before the cap is painted.
        c.place({.degrees = degrees, .pivot = hub});
        c.slab({{15, 15}, {12, 6}, {17, 5}, {21, 7}}, hull);
    }
    c.place({});
    c.ball(hub, 3, 3, p.steel);
}

void tread_plate(canvas& c, const palette&) {
    lay_tread_plate(c, deck);
}

void grate(canvas& c, const palette& p) {
    c.flat(whole_tile, cavity);
    // Laid before the bars, so that the pipe is seen through the grate.
    c.pipe({0, 11, 32, 8}, shade(p.glow, -2));
    for (float at = 3; at < tile_size; at += 4) {
        // Bars stand at 3, 7 and so on to 31. In each round the level bar is painted after the
        // upright one.
        c.flat({at, 0, 1, 32}, deck);
        c.flat({0, at, 32, 1}, hull);
    }
    for (const float at : {-2.0f, 30.0f}) c.block({at, -1, 4, 34}, deck);
    for (const float at : {-2.0f, 30.0f}) c.block({-1, at, 34, 4}, deck);
}

void deck_plates(canvas& c, const palette&) {
    lay_masonry(c, {.height = 16, .face = deck, .bevel = 0.7f, .seed = 16});
    // The four plates are 16 by 16; only the upper left and the lower right one get louvres, which
    // makes a chequered floor when repeated.
    for (const point at : {point{4, 4}, {20, 20}}) louvres(c, {at.x, at.y, 7, 7}, deck);
}

void light_grid(canvas& c, const palette& p) {
    lay_masonry(c, {.height = 16, .face = hex(0x232c48), .joint = shade(p.glow, -1.2f), .bevel = 0.7f});
    // Puts the bright dots at 15 and 31, exactly where the joints of the 16-pixel plates cross.
    rivet_corners(c, {15, 15, 17, 17}, p.glow.mixed(white, 0.5f));
}

void hazard_floor(canvas& c, const palette& p) {
    warning_stripes(c, {0, 0, 32, 32}, shade(p.gold, -0.3f));
    mottle(c, field::rough(18, 5, 5), 0.5f);
}

void ceiling_light(canvas& c, const palette& p) {
    plate(c, deck);
    c.block({5, 6, 21, 19}, shade(p.steel, -0.5f));
    for (const float y : {9.0f, 17.0f}) lamp(c, {8, y, 15, 5}, hex(0xb4e8ff));
}

void arrow_floor(canvas& c, const palette& p) {
    plate(c, deck);
    // Two equal chevrons, 10 rows apart, both pointing up.
    for (const float y : {5.0f, 15.0f})
        c.patch({{15.5f, y}, {23.5f, y + 8}, {23.5f, y + 12}, {15.5f, y + 4}, {7.5f, y + 12}, {7.5f, y + 8}},
                p.gold);
}

void moon_dust(canvas& c, const palette&) {
    constexpr color dust = hex(0x868a98);
    lay_soil(c, shade(dust, -0.4f), dust, 21);
    for (const auto& [at, size] :
         {std::pair{point{9, 10}, 5.0f}, {{24, 22}, 4.0f}, {{8, 26}, 2.4f}, {{25, 5}, 2.0f}}) {
        // The order makes the crater: a pale disc set off to the lower right, then the dark pit
        // that leaves only a crescent of it, then a lighter floor set off the same way. A size of
        // 5 gives a floor with a radius of 3.9.
        c.oval(at + point{0.6f, 0.8f}, size + 0.4f, size + 0.2f, shade(dust, 0.9f));
        c.oval(at, size, size, shade(dust, -1.6f));
        c.oval(at + point{0.8f, 0.9f}, size - 1.1f, size - 1.1f, shade(dust, -0.6f));
    }
}

void red_soil(canvas& c, const palette&) {
    lay_soil(c, hex(0x9c4428), hex(0xb85c32), 22);
    sprinkle(c, hex(0xdc9060), 14, 22);
}

void crystal(canvas& c, const palette&) {
    // The joint is lighter than both faces, so the borders shine like edges, and the high
    // roundness gives each cell a strong slope from light to dark.
    lay_rubble(c, {4, 3, hex(0x40287c), hex(0x8050c8), hex(0xb890f0), 0.5f, 1.6f, 23});
}

void alien_growth(canvas& c, const palette& p) {
    lay_grass(c, shade(p.leaf, -1.2f), 24);
    sprinkle(c, hex(0xf078e0), 8, 3);
}

void ice(canvas& c, const palette&) {
    lay_rubble(c, {2, 3, hex(0x78b4dc), hex(0x98cce8), hex(0xe0f6ff), 0.7f, 0.7f, 25});
}

void acid(canvas& c, const palette&) {
    lay_liquid(c, hex(0x389420), hex(0xc8f850), 26);
}

void plasma(canvas& c, const palette&) {
    lay_liquid(c, hex(0x4c1c98), hex(0xff78e8), 27);
}

}  // namespace

// The place in this list is the tile index, shared with the tables of the other sets, so the same
// index picks the matching tile in each. The first entry is also the wall that paint_barrier
// cracks and breaks.
const surface_table scifi_surfaces{
    light_panel,   riveted_plates, hazard_wall,     vent,         upright_pipes, level_pipes,   console,
    computer_rack, star_window,    laboratory_wall, reactor,      circuits,      cargo_crate,   fan,
    tread_plate,   grate,          deck_plates,     light_grid,   hazard_floor,  ceiling_light, arrow_floor,
    moon_dust,     red_soil,       crystal,         alien_growth, ice,           acid,          plasma,
};

}  // namespace brackwind::sheet_art
