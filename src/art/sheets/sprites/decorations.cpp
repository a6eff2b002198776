// Furniture, lights and plants. Where a thing would be out of place in space, that set has its own.
#include "art/sheets/paint/noise.h"
#include "art/sheets/sprites/sprites.h"

namespace brackwind::sheet_art {
namespace {

// The body starts as a ball centred on row 22 and 15 high each way, rows 7 to 37, then loses its
// top and bottom to give the flat ends of a cask.
void barrel(canvas& c, const palette& p) {
    c.ball({16, 22}, 8.5f, 15, p.wood);
    // Clearing spans the full width of the tile, so it has to come before the lid, which reaches
    // up to row 11 and would lose its upper half.
    c.flat({0, 0, 32, 13}, transparent);
    c.flat({0, 31, 32, 1}, transparent);
    // The joints between the staves bow with the belly: at the ends they stand at 13 and 18, at
    // row 22 one pixel further out, at 12 and 19.
    for (const float side : {-1.0f, 1.0f})
        c.line({{15.5f + side * 2.5f, 14}, {15.5f + side * 3.5f, 22}, {15.5f + side * 2.5f, 30}},
               shade(p.wood, -1.8f));
    for (const float y : {16.0f, 26.0f}) c.column({8, y, 16, 2}, p.is_scifi() ? p.glow : shade(p.iron, 0.8f));
    // The lid is centred on the cut at row 13 and covers its straight edge; the smaller, darker
    // oval inside leaves a rim.
    c.oval({16, 13}, 7, 2, shade(p.wood, 1));
    c.oval({16, 13}, 5.5f, 1, shade(p.wood, -1));
}

// The hoops start one pixel left of the body and end one pixel right of it, 8 to 24 against 9 to
// 23, so they stand proud in the silhouette.
void fuel_drum(canvas& c, const palette& p) {
    c.column({9, 13, 14, 18}, p.red);
    for (const float y : {16.0f, 27.0f, 30.0f}) c.column({8, y, 16, 1}, shade(p.red, 0.5f));
    c.oval({16, 13}, 7.5f, 2, p.steel);
    c.oval({16, 13}, 6, 1, shade(p.red, -1.5f));
    c.patch({{16, 17.5f}, {21, 26}, {11, 26}}, p.gold);
    // Spaces part the rows of a stamp. These four rows make an exclamation mark, and the dotted
    // row lets the gold triangle show between stroke and point.
    c.stamp({15, 21}, "kk kk .. kk", {{"k", soot}});
}

// Front and lid meet at row 22. The straps are painted after both, since they run over the seam
// from row 15 to row 31, and the lock, rows 20 to 26, goes on last to hold the two together.
void chest(canvas& c, const palette& p) {
    const color trim = p.is_scifi() ? p.steel : p.gold;
    c.block({5, 22, 22, 9}, shade(p.wood, -0.5f));
    c.flat({6, 26, 20, 1}, shade(p.wood, -1.8f));
    c.slab({{8, 15}, {24, 15}, {27, 18}, {27, 22}, {5, 22}, {5, 18}}, p.wood);
    for (const float x : {8.0f, 22.0f}) c.column({x, 15, 2, 16}, trim);
    c.block({14, 20, 5, 6}, trim);
    c.flat({16, 22, 1, 2}, p.is_scifi() ? p.red : soot);
}

// The stem goes first because the keyboard later covers its upper end. The keyboard widens from 16
// pixels at row 20 to 22 at row 24, which makes it tilt towards the viewer.
void terminal(canvas& c, const palette& p) {
    c.column({13, 22, 6, 7}, p.iron);
    c.block({9, 28, 14, 3}, p.wood);
    c.block({7, 7, 18, 13}, p.steel);
    c.recess({9, 9, 14, 9}, shade(p.glow, -4));
    // The text is ten wide and five high, which leaves two pixels of dark screen free on every
    // side of it.
    c.stamp({11, 11}, "ggg.gggg.g .......... gg.ggg.... .......... gggg.g....", {{"g", p.glow}});
    c.slab({{8, 20}, {24, 20}, {27, 24}, {5, 24}}, p.wood);
    c.stamp({9, 21}, "w.w.w.w.w.y.rr", {{"w", p.paper}, {"y", p.gold}, {"r", p.red}});
}

// Space has a terminal under the same index, so the index a caller passes stays the same in every
// set.
void table(canvas& c, const palette& p) {
    if (p.is_scifi()) return terminal(c, p);
    // The far legs come first, darker, nearer the middle and ending two rows higher than the near
    // ones, so the table gains depth; the top then covers the joints.
    for (const float x : {9.0f, 21.0f}) c.column({x, 22, 2, 7}, shade(p.wood, -1.5f));
    for (const float x : {5.0f, 24.0f}) c.column({x, 22, 3, 9}, p.wood);
    c.patch({{7, 17}, {25, 17}, {29, 21}, {3, 21}}, shade(p.wood, 0.8f));
    c.block({3, 21, 26, 2}, p.wood);
    // What stands on the table has to follow the top, because the bottle, the plate and the fruit
    // all overlap it.
    c.column({10, 12, 4, 7}, shade(p.green, -1));
    c.column({11, 8, 2, 4}, shade(p.green, -1));
    c.oval({20, 18.5f}, 4, 1.5f, p.paper);
    c.ball({20, 16.5f}, 2, 2, p.red);
}

// Painted from the back to the front: fluid, creature, the streak of light on the glass, then the
// caps. The streak must follow the creature or it would not seem to lie in front of it, and the
// caps cover both ends of the glass.
void specimen_tank(canvas& c, const palette& p) {
    c.column({10, 5, 12, 22}, shade(p.leaf, 0.5f));
    c.limb({16, 15}, {17, 22}, 2.2f, 1, shade(p.leaf, -2));
    c.ball({16, 12}, 3.4f, 3, shade(p.leaf, -1.6f));
    c.stamp({14, 12}, "y..y", {{"y", p.gold}});
    c.flat({11, 7, 1, 12}, p.glow.mixed(white, 0.6f));
    for (const float y : {1.0f, 26.0f}) c.column({8, y, 16, 5}, p.wood);
    c.stamp({11, 28}, "gg.gg.rr", {{"g", p.green}, {"r", p.red}});
}

void pillar(canvas& c, const palette& p) {
    if (p.is_scifi()) return specimen_tank(c, p);
    const color marble = p.stone.mixed(p.paper, 0.55f);
    c.column({11, 4, 10, 24}, marble);
    // The grooves darken to the right to round the shaft: about -0.8 at 13, -1.3 at 16 and -1.8 at
    // 19.
    for (const float x : {13.0f, 16.0f, 19.0f}) c.flat({x, 6, 1, 20}, shade(marble, -(x - 8) / 6));
    for (const float y : {3.0f, 27.0f}) c.column({9, y, 14, 2}, marble);
    // Foot and head widen in steps from the shaft's 10 pixels to 14 and then 18, and the outer
    // slabs take up the tile from its top row to its bottom row.
    for (const float y : {0.0f, 29.0f}) c.block({7, y, 18, 3}, marble);
}

void light_pylon(canvas& c, const palette& p) {
    c.column({14, 5, 4, 17}, p.glow);
    c.flat({15, 5, 1, 17}, white);
    // The clamps follow the tube and its white core, since the lower one has to cut across both.
    for (const float y : {2.0f, 12.0f}) c.column({13, y, 6, 3}, p.steel);
    c.slab({{13, 21}, {19, 21}, {22, 31}, {10, 31}}, p.wood);
    c.flat({15, 25, 2, 2}, p.gold);
}

void street_lamp(canvas& c, const palette& p) {
    if (p.is_scifi()) return light_pylon(c, p);
    const color post = shade(p.iron, 0.5f);
    c.column({15, 11, 2, 18}, post);
    c.column({14, 24, 4, 5}, post);
    c.block({12, 28, 8, 3}, post);
    c.patch({{11, 5}, {21, 5}, {19, 12}, {13, 12}}, p.glow);
    c.oval({16, 8}, 2, 2.5f, white);
    // The roof overhangs the glass by two pixels on each side at row 5, and the collar below
    // closes its narrow lower end at row 12.
    c.slab({{14, 1}, {18, 1}, {23, 5}, {9, 5}}, post);
    c.block({12, 12, 8, 2}, post);
}

// The flames fill rows 3 to 16, ending just where the rim begins, so a change in their height
// needs a new corner. The legs go first because the bowl covers the point where they meet.
void brazier(canvas& c, const palette& p) {
    for (const float foot : {10.0f, 22.0f}) c.limb({16, 21}, {foot, 30}, 1.3f, 1.1f, shade(p.iron, 0.6f));
    c.stamp({9, 3}, R"(
        ......a.......
        ......ba......
        .....abb...a..
        ..a..bbba.....
        ..b.abcbb.....
        .ab.bbcbba.a..
        .bbabcccbb.ba.
        .bbbbcycbbabb.
        abcbccyccbbbba
        abcccyyyccbcba
        bbccyywyycccbb
        bbcyywwwyyccbb
        abcyywwwwyycba
        .bcyywwwwyycb.)",
            {{"abc", p.fire}, {"y", p.glow}, {"w", p.glow.mixed(white, 0.7f)}});
    c.slab({{8, 17}, {24, 17}, {20, 23}, {12, 23}}, p.iron);
    c.column({7, 17, 18, 2}, p.gold);
}

// The rod starts at row 0, so the lamp hangs from the upper edge of the tile. The shade comes last
// and covers the bulb down to row 9, leaving its lower half to shine out.
void hanging_lamp(canvas& c, const palette& p) {
    c.column({15, 0, 2, 4}, p.iron);
    c.ball({16, 9}, 3.4f, 3, p.glow.mixed(white, 0.5f));
    c.slab({{13, 3}, {19, 3}, {25, 9}, {7, 9}}, p.is_scifi() ? p.steel : shade(p.leaf, -0.7f));
}

void potted_plant(canvas& c, const palette& p) {
    const color pot = p.is_scifi() ? p.paper : p.red.mixed(p.wood, 0.6f);
    for (const point tip : {point{5, 17}, {27, 17}, {7, 9}, {25, 9}, {16, 4}, {12, 12}, {21, 13}}) {
        const point root{16, 23};
        // A leaf is widest 60% of the way out, and that point is raised by 1.5 so that the leaf
        // arches. For the tip at 5, 17 it lies at 9.4, 17.9.
        const point widest = root + (tip - root) * 0.6f + point{0, -1.5f};
        // The two tips at row 17 hang lowest and take the darker tone.
        const color leaf = shade(p.leaf, tip.y > 15 ? -0.6f : 0.3f);
        c.limb(root, widest, 0.6f, 1.9f, leaf);
        c.limb(widest, tip, 1.9f, 0.5f, leaf);
    }
    // The pot follows the leaves, so its rim covers the root at row 23 where they all meet.
    c.slab({{11, 24}, {21, 24}, {19.5f, 31}, {12.5f, 31}}, pot);
    c.column({10, 22, 12, 3}, pot);
}

// Breaks whatever is green into leaves.
void ruffle(canvas& c) {
    // The noise is made anew with the same arguments on every call, so a plant gets the same
    // texture each time it is painted.
    const field leaves = field::clouds(4, 16, 16);
    c.repaint([&](int x, int y, color old) {
        // The test works on colours, not shapes: whatever is on the canvas already and passes it
        // is changed, trunks included. Paint anything that must stay smooth afterwards, as the
        // bush does with its berries.
        return old.g > old.r ? c.tone(old, leaves.slope(x, y) * 0.6f) : old;
    });
}

// Later clumps cover earlier ones, so the order of the list decides what is in front. The ruffling
// runs once at the end, which carries the texture across the borders between clumps.
void foliage(canvas& c, polygon clumps, float size, color leaf) {
    for (const point at : clumps) c.ball(at, size, size * 0.85f, leaf);
    ruffle(c);
}

void tree(canvas& c, const palette& p) {
    const color trunk = p.is_scifi() ? shade(p.violet, -1.8f) : shade(p.wood, -0.6f);
    // The trunk comes first: its top at row 16 is meant to vanish in the crown. It flares from 4
    // pixels there to 12 at the ground.
    c.slab({{14, 16}, {18, 16}, {18.5f, 28}, {22, 31}, {10, 31}, {13.5f, 28}}, trunk);
    foliage(c, {{8, 15}, {24, 15}, {16, 16}, {22, 9}, {10, 9}, {16, 6.5f}, {15, 11}}, 6, p.leaf);
}

void crystals(canvas& c, const palette& p) {
    // The two leaning crystals precede the upright one, which is the tallest and stands in front.
    for (const auto& [degrees, tip] : {std::pair{-32.0f, 13.0f}, {30.0f, 11.0f}, {0.0f, 3.0f}}) {
        // The crystal is drawn upright and turned about a point at its foot, so all three spread
        // from one spot.
        c.place({.degrees = degrees, .pivot = {16, 31}});
        c.slab({{16, tip}, {20, tip + 5}, {19, 29}, {13, 29}, {12, tip + 5}}, shade(p.violet, -0.8f));
        // A lighter left half over the darker whole makes two facets that meet in an edge at the
        // middle.
        c.patch({{16, tip}, {16, 29}, {13, 29}, {12, tip + 5}}, shade(p.violet, 0.8f));
    }
    // The last crystal is not turned, but the reset keeps the stones level whatever the order of
    // the list above.
    c.place({});
    for (const float x : {11.0f, 21.0f, 16.0f}) c.ball({x, 28.6f}, 4, 2.4f, p.stone);
}

void fir(canvas& c, const palette& p) {
    if (p.is_scifi()) return crystals(c, p);
    const color needles = shade(p.leaf.mixed(p.blue, 0.15f), -0.6f);
    c.column({14, 24, 4, 7}, shade(p.wood, -0.8f));
    // The tiers go from the bottom up, so each hem lies over the tier below.
    for (const auto& [hem, reach] : {std::pair{26.0f, 12.0f}, {20.0f, 10.0f}, {14.0f, 8.0f}, {9.0f, 5.0f}}) {
        // Wider tiers are taller too: the lowest starts at 26 - 7.2 - 5.5 = 13.3, well above the
        // next hem at 20, and the uppermost at 0.5, just inside the tile.
        const point top{16, hem - reach * 0.6f - 5.5f};
        c.slab({top,
                {16 + reach, hem},
                {16 + reach / 2, hem - 1},
                {16, hem + 1},
                {16 - reach / 2, hem - 1},
                {16 - reach, hem}},
               needles);
    }
    ruffle(c);
}

void bush(canvas& c, const palette& p) {
    foliage(c, {{12, 21}, {20, 20.5f}, {8, 26.5f}, {24, 26.5f}, {16, 26.5f}}, 5.4f, p.leaf);
    for (const point at : {point{10, 20}, {19, 19}, {6, 26}, {15, 25}, {23, 25}})
        c.block({at.x, at.y, 2, 2}, p.red);
}

void boulder(canvas& c, const palette& p) {
    // The whole rock comes first, and the light and dark faces are laid on it so that they meet at
    // 19, 19. What they leave bare on the left is the middle tone.
    c.slab({{4, 31}, {5, 23}, {10, 16}, {18, 14}, {24, 19}, {26, 31}}, p.stone);
    c.patch({{6, 23}, {10, 16}, {18, 14}, {19, 19}, {12, 22}}, shade(p.stone, 1));
    c.patch({{19, 19}, {24, 19}, {26, 31}, {15, 31}, {20, 25}}, shade(p.stone, -1.1f));
    c.line({{11, 22}, {12, 25}, {10, 28}}, shade(p.stone, -1.8f));
    c.slab({{21, 31}, {23, 26}, {28, 26}, {30, 31}}, p.stone);
}

void bones(canvas& c, const palette& p) {
    c.stamp({4, 21}, R"(
        ...cddddc...............
        ..cddddccb..............
        ..ddccccbb..........dc..
        ..dkkcckkb..........ccc.
        ..ckkcckkb........dcb.b.
        ..bcckkcba......dcb.....
        ...bcccba...dcdcb.....dc
        ...ckckca...ccddddddddcb
        ...cccbba...cbbbbbbbbbcc
        ....bbba....bb........bb)",
            {{"abcde", shade(p.paper, -0.4f)}, {"k", soot}});
}

}  // namespace

// The index is the position in the table, 0 to 13, so a new entry belongs at the end unless the
// callers' numbers move too. Any other index throws std::out_of_range.
void paint_decoration(canvas& c, const palette& p, int index) {
    constexpr std::array decorations{barrel,       fuel_drum,    chest, table, pillar, street_lamp, brazier,
                                     hanging_lamp, potted_plant, tree,  fir,   bush,   boulder,     bones};
    decorations.at(index)(c, p);
    // Last, so that the line goes round the finished shape and not round its parts.
    c.outline();
}

}  // namespace brackwind::sheet_art
