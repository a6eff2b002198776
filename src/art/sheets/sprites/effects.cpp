// Explosions, shots, and the marks that are laid over the player's view.
#include <cmath>
#include <numbers>

#include "art/sheets/paint/noise.h"
#include "art/sheets/sprites/sprites.h"

namespace brackwind::sheet_art {
namespace {

// Heat runs from 0, the plain fire, through 1, the bright colour, to 2, white. A heat of 1.8 is
// the bright colour mixed 80% towards white.
color hot(color fire, float heat) {
    const color bright = fire.r > fire.b ? color::hex(0xffe04a) : color::hex(0x9cf4ff);
    return heat <= 1 ? fire.mixed(bright, heat) : bright.mixed(white, heat - 1);
}

// Calls `paint` once for each of `count` turns about `centre`.
template <class function>
void all_round(canvas& c, point centre, int count, function paint) {
    for (int i = 0; i < count; ++i) {
        // Each turn is counted from the start, not from the turn before: a count of 4 gives 0, 90,
        // 180 and 270 degrees. `paint` therefore draws the same unturned shape every time.
        c.place({.degrees = 360.0f * i / count, .pivot = centre});
        paint();
    }
    // Leaves the canvas unturned for what follows; a placement the caller had set before is gone
    // as well.
    c.place({});
}

// One stage of a fireball: puffs on a ring that widens while the fire in them dies.
struct blast {
    // Distance of the puffs from the centre, and the radius of the disc of fire behind them.
    float spread;
    // Radius of a puff before luck varies it.
    float puff;
    // The share of each puff that still burns.
    float burning;
    // Radius of the white-hot middle. At 0 the disc of fire is left out too, so the ring stays
    // open.
    float core;
};

// Layers go from the outside in: smoke, disc, flames on the puffs, then the core. A stage with
// nothing burning stops after the smoke.
void fireball(canvas& c, const palette& p, const blast& stage) {
    constexpr int puffs = 8;
    const field luck = field::grain(5);
    // Only the first two stages, at 0.9 and 0.8, burn enough for coloured smoke; from 0.65 on it
    // is grey stone.
    const color smoke = stage.burning > 0.7f ? (p.is_scifi() ? p.blue : p.red) : shade(p.stone, -0.9f);
    // Place and size depend on the number of the puff alone, so each pass meets the same eight
    // puffs and the flames land on their own smoke.
    auto each_puff = [&](auto paint) {
        for (int i = 0; i < puffs; ++i) {
            const float angle = (i + 0.4f + luck(i, 0) * 0.25f) * 2 * std::numbers::pi_v<float> / puffs;
            const point outward{std::cos(angle), std::sin(angle)};
            paint(tile_centre + outward * (stage.spread * (0.9f + luck(i, 1) * 0.12f)), outward,
                  stage.puff * (0.92f + luck(i, 2) * 0.2f));
        }
    };
    each_puff([&](point at, point, float size) { c.ball(at, size, size, smoke); });
    if (stage.core > 0) c.oval(tile_centre, stage.spread, stage.spread, p.fire);
    if (stage.burning <= 0) return;
    // All the outer flames are painted before the hot hearts, or a puff would cover the heart of
    // its neighbour.
    for (const float heat : {0.0f, 0.8f}) {
        each_puff([&](point at, point outward, float size) {
            // For a puff of size 4 in the first stage the radii are about 3.1 and 1.9, so the
            // hotter flame fits inside the cooler one.
            const float radius = size * stage.burning * (0.85f - heat * 0.42f);
            // Shifted towards the centre by 70% of the spare room: the flame stays within its
            // puff, and the smoke is thickest on the outside.
            c.oval(at - outward * ((size - radius) * 0.7f), radius, radius, hot(p.fire, heat));
        });
    }
    if (stage.core <= 0) return;
    c.oval(tile_centre, stage.core + 2, stage.core + 2, hot(p.fire, 1));
    c.oval(tile_centre, stage.core, stage.core, hot(p.fire, 1.8f));
}

void energy_ball(canvas& c, color glow) {
    paint_star(c, tile_centre, 11, 10, shade(glow, -0.6f));
    c.oval(tile_centre, 7.4f, 7.4f, glow);
    c.oval(tile_centre, 5.4f, 5.4f, glow.mixed(white, 0.45f));
    c.oval(tile_centre, 3.2f, 3.2f, white);
}

void heart(canvas& c, const palette& p) {
    // The dark heart is larger and reaches further down and to the right, so the red one laid over
    // it leaves a shadow on that side.
    c.patch({{3.5f, 15}, {28.5f, 15}, {16, 29}}, shade(p.red, -1));
    for (const float x : {9.5f, 22.5f}) c.oval({x, 11.5f}, 7.2f, 7.2f, shade(p.red, -1));
    c.patch({{4, 14}, {15, 10}, {26, 14}, {15, 26}}, p.red);
    for (const float x : {9.0f, 21.5f}) c.oval({x, 10.5f}, 6.3f, 6, p.red);
    c.line({{5, 11}, {6, 8}, {9, 7}}, p.red.mixed(white, 0.7f), 2);
}

void cartridges(canvas& c, const palette& p) {
    for (const float x : {4.0f, 13.0f, 22.0f})
        paint_cartridge(c, {x, 4, 6, 24}, p.is_scifi() ? p.steel : p.gold,
                        p.is_scifi() ? p.glow : shade(p.fire, -1));
}

void skull(canvas& c, const palette& p) {
    c.block({10, 20, 12, 8}, shade(p.paper, -0.5f));
    // The cranium reaches down to row 23 and covers the top of the jaw, so the gaps between the
    // teeth start at row 24.
    c.ball({16, 13}, 11.5f, 10, p.paper);
    for (const float x : {11.0f, 21.0f}) c.oval({x, 14.5f}, 3.2f, 3.4f, soot);
    c.patch({{16, 17}, {18.5f, 21}, {13.5f, 21}}, soot);
    for (const float x : {13.0f, 15.5f, 18.0f}) c.flat({x, 24, 1, 4}, shade(p.paper, -3));
}

}  // namespace

void paint_star(canvas& c, point centre, float radius, int points, color value) {
    // Half the angle between two points, 36 degrees for a star of five.
    const float half_gap = std::numbers::pi_v<float> / points;
    // Angle 0 points up and grows clockwise, as y runs downwards.
    auto at = [&](float angle, float reach) {
        return centre + point{std::sin(angle), -std::cos(angle)} * reach;
    };
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * half_gap * i;
        // Each point is a kite that starts one pixel behind the centre, so the kites overlap there
        // and leave no hole. Neighbours share the notch at 47% of the radius.
        c.patch({at(angle, -1), at(angle - half_gap, radius * 0.47f), at(angle, radius),
                 at(angle + half_gap, radius * 0.47f)},
                value);
    }
}

// The outer star has seven points and the inner one five, so their rays do not line up and the
// flash looks ragged.
void paint_flash(canvas& c, point centre, float radius, color fire) {
    paint_star(c, centre, radius, 7, fire);
    c.oval(centre, radius * 0.66f, radius * 0.66f, fire);
    paint_star(c, centre, radius * 0.75f, 5, hot(fire, 1));
    c.oval(centre, radius * 0.3f, radius * 0.3f, white);
}

void paint_cartridge(canvas& c, rect area, color shell, color tip) {
    // In an area 24 high that starts at row 4, the neck lies at 4 + 8 = 12. The tip is a whole
    // ball centred there, and the shell painted after it covers the lower half.
    const float neck = area.y + std::round(area.h * 0.35f);
    c.ball({area.centre().x, neck}, area.w / 2, neck - area.y, tip);
    c.column({area.x, neck, area.w, area.bottom() - neck}, shell);
    c.flat({area.x, area.bottom() - 2, area.w, 1}, shade(shell, -2));
}

void paint_explosion(canvas& c, const palette& p, int index) {
    constexpr std::array<blast, 5> stages{{{7, 3.8f, 0.9f, 3.5f},
                                           {10, 4.8f, 0.8f, 4},
                                           {10, 4.8f, 0.65f, 1},
                                           {10.4f, 4.2f, 0.4f, 0},
                                           {11.6f, 2.6f, 0, 0}}};
    // Frame 0 is the flash and has no entry in the table, hence the index less one: frames 1 to 5
    // use stages 0 to 4.
    if (index == 0)
        paint_flash(c, tile_centre, 10, p.fire);
    else
        fireball(c, p, stages.at(index - 1));
    c.outline();
}

void paint_bullet(canvas& c, const palette& p, int index) {
    switch (index) {
    case 0:
        c.ball(tile_centre, 4, 4, p.is_scifi() ? p.glow : p.gold);
        c.flat({14, 14, 2, 2}, white);
        break;
    case 1: paint_flash(c, tile_centre, 11, p.fire); break;
    case 2: energy_ball(c, p.is_scifi() ? p.red : p.blue); break;
    // Every index from 3 up ends here, so unlike the tables this one does not throw on a number
    // that is too large.
    default: energy_ball(c, p.green);
    }
    c.outline();
}

void paint_crosshair(canvas& c, const palette& p, int index) {
    const color mark = p.is_scifi() ? p.glow : white;
    if (index == 1) c.ring(tile_centre, 8, 8, 1.2f, mark);
    // One quarter is described and turned into four. In frame 0 that is a bar above the centre, in
    // frame 2 the upper left corner; frame 1 draws nothing here, as its ring is already complete.
    all_round(c, tile_centre, 4, [&] {
        if (index == 0) c.flat({15, 7, 2, 5}, mark);
        if (index == 2) c.line({{8, 11}, {8, 8}, {11, 8}}, mark);
    });
    if (index != 0) c.flat({15, 15, 2, 2}, shade(p.red, 1));
    c.outline();
}

void paint_hud_icon(canvas& c, const palette& p, int index) {
    // The order is that of the indices 0 to 2; anything else throws.
    constexpr std::array icons{heart, cartridges, skull};
    icons.at(index)(c, p);
    c.outline();
}

}  // namespace brackwind::sheet_art
