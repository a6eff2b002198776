// Worn, real materials in muted colours, as a camera would see them.
#include <cstdlib>

#include "art/sheets/surfaces/materials.h"
#include "art/sheets/surfaces/surfaces.h"

namespace brackwind::sheet_art {
namespace {

constexpr auto hex = color::hex;
constexpr color cement = hex(0x92908a);
constexpr color rust = hex(0x84482a);
constexpr color grime = hex(0x3c382e);

// Pits and blotches.
void weather(canvas& c, int seed, float amount) {
    // Two different seeds keep the blotches from following the pits. `amount` scales both, so one
    // number sets how worn a surface looks.
    emboss(c, field::rough(seed, 8, 8), amount * 0.8f);
    mottle(c, field::rough(seed + 50, 4, 4), amount * 0.7f);
}

void rain_streaks(canvas& c, int seed, color tint) {
    // Even a pattern value of 0.9 gives only (0.9 - 0.05) / 1.7 = 0.5 of the tint, so the material
    // shows through the streaks.
    stain(c, field::rough(seed, 12, 2), 0.05f, tint, 1.7f);
}

// Also the ground for the plaster and the factory window, and as the first entry of the table it
// is the wall that gets cracked and broken.
void old_brick(canvas& c, const palette&) {
    lay_masonry(c, {8, 4, 4, hex(0x6c3a2c), hex(0x94583e), hex(0x958c7e), 0.35f, 0.15f, 1});
    weather(c, 1, 0.55f);
}

void cast_concrete(canvas& c, const palette&) {
    // Two slabs, one above the other. The marks below are 16 rows apart, so both slabs have them
    // at the same height.
    lay_masonry(c, {32, 16, 0, cement, cement, shade(cement, -1.1f), 0.15f, 0.3f, 2});
    for (const point at : {point{6, 6}, {23, 6}, {6, 22}, {23, 22}})
        c.stamp(at, "ab bc", {{"abc", shade(cement, -2)}});
    rain_streaks(c, 2, shade(cement, -1.8f));
    weather(c, 2, 0.35f);
}

void breeze_blocks(canvas& c, const palette&) {
    lay_masonry(c, {16, 8, 8, hex(0x85847e), hex(0x969288), hex(0x5a5852), 0.3f, 0.4f, 3});
    weather(c, 3, 0.55f);
}

void rusty_plate(canvas& c, const palette&) {
    constexpr color paint = hex(0x56696a);
    lay_masonry(c, {.width = 32, .height = 32, .face = paint, .bevel = 0.6f});
    // With so low a level, a middling pattern value of 0 already gives 0.75 / 0.9 = 0.83 of the
    // rust, and the paint survives only in the lowest spots.
    stain(c, field::rough(4, 7, 6), -0.75f, hex(0x74462c), 0.9f);
    rain_streaks(c, 4, hex(0x4c2a1c));
    // The three rectangles together put twelve rivets round the edge, at 2, 11, 19 and 28 along
    // each side. They come after the rust and so stay clear of it.
    for (const rect rivets : {rect{2, 2, 27, 27}, {11, 2, 9, 27}, {2, 11, 27, 9}})
        rivet_corners(c, rivets, hex(0x8a7a6a));
}

void corrugated_iron(canvas& c, const palette& p) {
    c.flat(whole_tile, p.steel);
    stain(c, field::rough(5, 10, 3), -0.4f, hex(0x74523c), 1.5f);
    // One ridge in four columns, from lit to shaded; four divides the tile, so ridges join. They
    // go over the rust, which takes on the same light.
    constexpr float ridge[] = {0.7f, 0.2f, -1.2f, -0.5f};
    c.repaint([&](int x, int, color old) { return shade(old, ridge[x % 4]); });
}

void bark(canvas& c, const palette&) {
    // Seven cells across but two down make narrow, tall flakes.
    lay_rubble(c, {7, 2, hex(0x594634), hex(0x73604a), hex(0x2e241c), 0.8f, 0.4f, 6});
    emboss(c, field::rough(6, 12, 4), 0.9f);
}

void white_marble(canvas& c, const palette&) {
    lay_marble(c, hex(0xe2ded6), hex(0x74767c), 7);
}

void cliff(canvas& c, const palette&) {
    lay_rubble(c, {3, 3, hex(0x6c665e), hex(0x7c7364), hex(0x48443e), 0.4f, 1.3f, 8});
    emboss(c, field::rough(8, 4, 6), 1.5f);
}

void dry_stone(canvas& c, const palette&) {
    // Twice as many cells down as across give flat, wide stones.
    lay_rubble(c, {3, 6, hex(0x6f6e6a), hex(0x9c907a), hex(0x35312b), 0.8f, 0.5f, 9});
    weather(c, 9, 0.6f);
}

void peeling_plaster(canvas& c, const palette& p) {
    const field edge = field::rough(14, 4, 4);
    // It has come away from the foot of the wall, and from the very top.
    auto covered = [&](int x, int y) { return std::abs(y - 11) < 9.5f + edge(x, y) * 6; };
    old_brick(c, p);
    c.repaint([&](int x, int y, color brick) {
        // Asking about the pixel above finds the borders: plaster below bare brick is a lit upper
        // rim, and brick below plaster lies in its shadow. The brick must be laid before, as its
        // colour is read back here.
        if (covered(x, y)) return shade(hex(0xb8ae98), covered(x, y - 1) ? 0 : 0.6f);
        return covered(x, y - 1) ? shade(brick, -1.5f) : brick;
    });
    rain_streaks(c, 10, hex(0x6c6450));
    weather(c, 10, 0.2f);
}

void grey_boards(canvas& c, const palette&) {
    lay_boards(c, lie::upright, hex(0x7c7060), 11);
    mottle(c, field::rough(11, 4, 3), 0.5f);
}

void glazed_tiles(canvas& c, const palette&) {
    lay_masonry(c, {8, 8, 0, hex(0xb8c0b6), hex(0xa4b4ac), hex(0x6a6c62), 0.15f, 0.35f, 12});
    rain_streaks(c, 12, hex(0x6e6444));
}

void factory_window(canvas& c, const palette& p) {
    const field sky = field::grain(13);
    old_brick(c, p);
    c.flat({6, 5, 19, 19}, hex(0x2a2c2c));
    for (int pane = 0; pane < 9; ++pane) {
        const int row = pane / 3;
        // The field serves as one random number for each pane. Each row down adds 0.25 to the
        // darker colour, so the shares centre on 0.2, 0.45 and 0.7.
        const color glass = hex(0x8ca4ac).mixed(hex(0x303c44), row * 0.25f + sky(pane, 0) * 0.3f + 0.2f);
        // Panes of 5 pixels every 6 leave one pixel of the dark backing between them as bars.
        c.recess({7.0f + pane % 3 * 6, 6.0f + row * 6, 5, 5}, glass);
    }
    // The lintel ends right above the dark backing and the sill begins right below it.
    for (const float y : {2.0f, 24.0f}) c.block({4, y, 23, 3}, shade(cement, -0.3f));
}

void ivy(canvas& c, const palette& p) {
    lay_rubble(c, {8, 8, shade(p.leaf, -1.5f), shade(p.leaf, 0.5f), hex(0x1a2414), 0.5f, 0.9f, 14});
    mottle(c, field::rough(14, 4, 4), 0.9f);
}

void paving(canvas& c, const palette&) {
    lay_masonry(c, {16, 16, 0, hex(0x7c7a74), hex(0x88847a), grime, 0.25f, 0.3f, 15});
    weather(c, 15, 0.45f);
}

void oak_boards(canvas& c, const palette&) {
    lay_boards(c, lie::level, hex(0x86603c), 16);
}

void dark_marble(canvas& c, const palette&) {
    lay_marble(c, hex(0x1c2c28), hex(0x869c8e), 17);
}

void cobblestones(canvas& c, const palette&) {
    lay_rubble(c, {5, 4, hex(0x62625f), hex(0x877f74), grime, 0.9f, 0.8f, 18});
    weather(c, 18, 0.4f);
}

void terracotta(canvas& c, const palette&) {
    lay_masonry(c, {16, 16, 0, hex(0x98583a), hex(0xb07650), hex(0x8c8270), 0.3f, 0.3f, 19});
    weather(c, 19, 0.35f);
}

void asphalt(canvas& c, const palette&) {
    lay_soil(c, hex(0x3e3e41), hex(0x4a4a4b), 20);
    mottle(c, field::grain(20), 0.5f);
    sprinkle(c, hex(0x747470), 20, 20);
}

void rusty_tread(canvas& c, const palette&) {
    lay_tread_plate(c, hex(0x6c6e6e));
    // Rust begins at a low level but builds up slowly: a pattern value of 0 gives 0.3 / 1.6, or
    // about 0.19.
    stain(c, field::rough(21, 7, 7), -0.3f, shade(rust, -0.5f), 1.6f);
}

void turf(canvas& c, const palette&) {
    lay_grass(c, hex(0x526c30), 22);
    stain(c, field::rough(22, 5, 5), 0, hex(0x85804a), 1.3f);
    mottle(c, field::clouds(22, 32, 16), 0.6f);
}

void gravel(canvas& c, const palette&) {
    lay_rubble(c, {10, 10, hex(0x5c5954), hex(0xa59d8e), hex(0x45413a), 0.3f, 0.6f, 23});
}

void cracked_mud(canvas& c, const palette&) {
    // The negative roundness makes each plate of mud dip in the middle, as if its rims had curled
    // up.
    lay_rubble(c, {3, 4, hex(0x8e7456), hex(0x9a8060), hex(0x54412e), 0.8f, -0.4f, 24});
    weather(c, 24, 0.4f);
}

void beach(canvas& c, const palette&) {
    lay_dunes(c, hex(0xbba57e), 25);
}

void fallen_leaves(canvas& c, const palette&) {
    lay_rubble(c, {7, 8, hex(0x5a3420), hex(0xa8742e), hex(0x33261a), 0.4f, 0.4f, 26});
    // Full tint is reached at 0.3 + 0.6 = 0.9, so the green gathers in a few clumps.
    stain(c, field::clouds(26, 9, 9), 0.3f, hex(0x5c5c28), 0.6f);
}

void old_snow(canvas& c, const palette&) {
    c.flat(whole_tile, hex(0xd2d8e0));
    emboss(c, field::rough(27, 4, 4), 0.6f);
}

void lake(canvas& c, const palette&) {
    const field waves = field::rough(28, 3, 8);
    c.repaint([&](int x, int y, color) {
        // Only the slope of the waves is used: level water keeps 0.22 of the light colour, and the
        // sides of a wave go above or below that.
        return hex(0x24444e).mixed(hex(0x8cb0b8), 0.22f + waves.slope(x, y) * 0.42f);
    });
}

}  // namespace

// A painter's place here is its tile index, so inserting one moves all that follow. The array's
// size is fixed elsewhere; a shorter list would still compile and leave empty painters at the end.
const surface_table scanned_surfaces{
    old_brick, cast_concrete, breeze_blocks,   rusty_plate,  corrugated_iron, bark,           white_marble,
    cliff,     dry_stone,     peeling_plaster, grey_boards,  glazed_tiles,    factory_window, ivy,
    paving,    oak_boards,    dark_marble,     cobblestones, terracotta,      asphalt,        rusty_tread,
    turf,      gravel,        cracked_mud,     beach,        fallen_leaves,   old_snow,       lake,
};

}  // namespace brackwind::sheet_art
