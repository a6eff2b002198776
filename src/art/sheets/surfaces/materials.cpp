/*
 * Paints the base materials that the surface painters build on, and the finishing touches laid
 * over them. The lay functions cover the whole tile and ignore what was there, so they have to
 * come first; mottle, emboss and stain read the old colour of each pixel, so they work on what
 * came before. Randomness comes from fields, mosaics or a generator built from a seed inside each
 * call, and nothing is kept between calls. Patterns join at the tile's edges because their periods
 * divide the tile or their coordinates are wrapped.
 */
#include "art/sheets/surfaces/materials.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/random.h"

namespace brackwind::sheet_art {
namespace {

// A wave that repeats once while `pixels` grows by a tile.
float tile_wave(float pixels) {
    return std::sin(pixels * 2 * std::numbers::pi_v<float> / tile_size);
}

// Draws x in a statement of its own because C++ leaves the order in which arguments are evaluated
// open, and x and y could otherwise change places between compilers. The same seed gives the same
// spots, and a spot may come up twice.
template <class function>
void scatter(int count, int seed, function paint_at) {
    random_generator chance(seed);
    for (int i = 0; i < count; ++i) {
        const int x = chance.between(0, tile_size - 1);
        paint_at(x, chance.between(0, tile_size - 1));
    }
}

}  // namespace

void lay_masonry(canvas& c, const masonry& bond) {
    const field luck = field::grain(bond.seed);
    c.repaint([&](int x, int y, color) {
        const int row = y / bond.height;
        // Wrapping before the division keeps a brick cut by the tile's edge whole. With width 8
        // and stagger 4, row 1 has x 28 to 31 at 0 to 3 and x 0 to 3 at 4 to 7, all in column 0
        // and so of one colour.
        const int along = (x + row * bond.stagger) % tile_size;
        const int u = along % bond.width;
        const int v = y % bond.height;
        if (u == bond.width - 1 || v == bond.height - 1) return bond.joint;

        const int column = along / bond.width;
        const bool shaded = u == bond.width - 2 || v == bond.height - 2;
        // The top row wins over the shaded sides, and these win over the left column. At x 14, y 1
        // of bricks 8 by 4, u is 6, the last column before the joint, so the edge is -0.8.
        const float edge = v == 0 ? 1 : shaded ? -0.8f : u == 0 ? 0.5f : 0;
        // Colour and brightness read the noise half a tile apart, so a brick that leans to the
        // other colour is not bound to be lighter too. Halving and adding 0.5 turns -1 to 1 into a
        // share of 0 to 1.
        const color face = bond.face.mixed(bond.other_face, luck(column + tile_size / 2, row) / 2 + 0.5f);
        return shade(face, luck(column, row) * bond.variety + edge * bond.bevel);
    });
}

void lay_rubble(canvas& c, const rubble& stones) {
    const mosaic cells(stones.seed, stones.across, stones.down);
    c.repaint([&](int x, int y, color) {
        const mosaic::spot spot = cells(x, y);
        // Half the joint is taken from each side of a border. With a joint width of 0.8, depths
        // below 0.4 are joint and the next 1.1 are the lit or shaded rim.
        const float depth = spot.depth - stones.joint_width / 2;
        if (depth < 0) return stones.joint;
        const float rim = depth < 1.1f ? spot.border_light * 0.9f : 0;
        // Darkens towards the lower right and lightens towards the upper left. A negative
        // roundness swaps the two, so the cells look hollow.
        const float swell = -(spot.offset.x + spot.offset.y) * stones.roundness;
        return c.tone(stones.face.mixed(stones.other_face, spot.luck / 2 + 0.5f), rim + swell);
    });
}

void lay_boards(canvas& c, lie direction, color wood, int seed) {
    constexpr int width = 8;
    // The row at which each board ends, one entry for each board across the tile. Narrower boards
    // need more entries.
    constexpr int ends[] = {5, 21, 12, 28};
    const field fibres = field::rough(seed, 24, 2);
    const field luck = field::grain(seed);
    c.repaint([&](int x, int y, color) {
        // Swaps only the lambda's own copies, so everything below can treat the boards as upright.
        if (direction == lie::level) std::swap(x, y);
        const int board = x / width;
        // Counts rows from the board's end; adding the tile first keeps the remainder from going
        // negative. Board 1 at y 3 gives (3 + 32 - 21) % 32 = 14.
        const int from_end = (y + tile_size - ends[board]) % tile_size;
        if (x % width == width - 1 || from_end == 0) return shade(wood, -2.3f);
        if (from_end == 2 && (x % width == 1 || x % width == 5)) return shade(wood, -1.8f);
        const float edge = x % width == 0 || from_end == 1 ? 0.6f : 0;
        return c.tone(wood, fibres(x, y + board * 11) * 0.8f + luck(board, 0) * 0.4f + edge);
    });
}

void lay_soil(canvas& c, color base, color other, int seed) {
    const field patches = field::rough(seed, 5, 5);
    // Rounds the blend to quarters, which gives flat patches instead of a smooth fade: 0.1 becomes
    // 2 / 4 and 0.3 becomes 3 / 4.
    c.repaint([&](int x, int y, color) { return base.mixed(other, std::round(patches(x, y) * 3 + 2) / 4); });
    emboss(c, field::rough(seed + 1, 8, 8), 0.55f);
}

void lay_grass(canvas& c, color base, int seed) {
    c.flat(whole_tile, base);
    mottle(c, field::rough(seed, 6, 6), 0.6f);
    scatter(70, seed, [&](int x, int y) {
        const int lean = (x + y) % 3 - 1;
        c.dot(x, y + 1, shade(base, -1));
        c.dot(x, y, shade(base, 0.5f));
        c.dot(x + lean, y - 1, shade(base, 1));
    });
}

void lay_dunes(canvas& c, color sand, int seed) {
    const field drift = field::clouds(seed, 3, 3);
    const field grains = field::grain(seed);
    c.repaint([&](int x, int y, color) {
        // The factors of x and y must stay whole numbers, or the wave would break at the edge: one
        // tile across is one full turn, one tile down is four.
        return c.tone(sand, tile_wave(x + 4 * y + drift(x, y) * 13) * 0.32f + grains(x, y) * 0.16f);
    });
}

void lay_marble(canvas& c, color base, color vein, int seed) {
    const field swirl = field::rough(seed, 3, 3);
    const field haze = field::rough(seed + 1, 4, 4);
    c.repaint([&](int x, int y, color) {
        const float off_vein = std::abs(tile_wave(x + y + swirl(x, y) * 7));
        // Veins run where the wave crosses zero. The cube keeps them thin: 0.1 off the middle
        // leaves 0.73, 0.5 off leaves only 0.125.
        const float strength = std::pow(1 - off_vein, 3.0f) * (0.75f + haze(x, y) * 0.5f);
        return base.mixed(vein, strength + 0.14f + haze(x + 9, y + 5) * 0.16f);
    });
}

void lay_liquid(canvas& c, color deep, color crest, int seed) {
    const mosaic cells(seed, 3, 4);
    const field sway = field::clouds(seed, 6, 6);
    c.repaint([&](int x, int y, color) {
        // The mask also wraps negative positions, where a remainder would stay negative: -2
        // becomes 30. It needs a tile size that is a power of two.
        auto swayed = [](int at, float by) { return (at + static_cast<int>(by * 2.4f)) & (tile_size - 1); };
        const float depth = cells(swayed(x, sway(y, x)), swayed(y, sway(x, y))).depth;
        if (depth < 0.45f) return deep.mixed(crest, sway(x + 7, y) > 0 ? 1 : 0.6f);
        return depth < 1.2f ? deep.mixed(crest, 0.25f) : c.tone(deep, 0.3f - depth * 0.22f);
    });
}

void lay_tread_plate(canvas& c, color metal) {
    c.flat(whole_tile, metal);
    for (int y = 0; y < tile_size; y += 8) {
        for (int x = 0; x < tile_size; x += 8) {
            for (int i = 0; i < 3; ++i) {
                for (const auto& [dx, dy] : {std::pair{i, i}, {4 + i, 6 - i}}) {
                    c.dot(x + dx, y + dy, shade(metal, 1.3f));
                    c.dot(x + dx, y + dy + 1, shade(metal, -1.3f));
                }
            }
        }
    }
}

void mottle(canvas& c, const field& pattern, float steps) {
    c.repaint([&](int x, int y, color old) { return c.tone(old, pattern(x, y) * steps); });
}

void emboss(canvas& c, const field& heights, float steps) {
    c.repaint([&](int x, int y, color old) { return c.tone(old, heights.slope(x, y) * steps); });
}

// The share of tint grows in a straight line from `level`, so `softness` must not be 0. Pixels
// that are fully transparent are left alone, which keeps holes open.
void stain(canvas& c, const field& pattern, float level, color tint, float softness) {
    c.repaint([&](int x, int y, color old) {
        const color stained = c.tone(tint, pattern.slope(x, y) * 1.5f);
        return old.a == 0 ? old : old.mixed(stained, (pattern(x, y) - level) / softness);
    });
}

void sprinkle(canvas& c, color crumb, int count, int seed) {
    scatter(count, seed, [&](int x, int y) {
        c.dot(x, y, crumb);
        // The shadow darkens whatever lies there already. The row is wrapped for reading because a
        // crumb on the last row has its shadow one past the tile.
        c.dot(x, y + 1, shade(c.picture().at(x, (y + 1) % tile_size), -1.2f));
    });
}

void rivet_corners(canvas& c, rect plate, color metal) {
    // The far rivets sit on the last pixel inside: a plate at 2 that is 27 wide has them at 2 and
    // 28. A plate one pixel high gets just two, each painted twice.
    for (const float y : {plate.y, plate.bottom() - 1}) {
        for (const float x : {plate.x, plate.right() - 1}) c.block({x, y, 1, 1}, metal);
    }
}

void warning_stripes(canvas& c, pixel_rect area, color paint) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x)
            c.dot(x, y, (x + y) % 8 < 4 ? paint : color::hex(0x262633));
    }
}

}  // namespace brackwind::sheet_art
