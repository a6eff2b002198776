// Things to pick up. A tile is as high as a wall, so they keep to its lower part.
#include "art/sheets/sprites/sprites.h"

namespace brackwind::sheet_art {
namespace {

void glint(canvas& c, point at) {
    c.stamp(at, ".w. www .w.", {{"w", white}});
}

void medkit(canvas& c, const palette& p) {
    // The handle comes before the case, which then covers its lower ends.
    c.line({{12, 17}, {12, 14}, {19, 14}, {19, 17}}, shade(p.iron, 1), 1.5f);
    c.block({6, 17, 20, 14}, p.paper);
    for (const float x : {8.0f, 22.0f}) c.block({x, 17, 2, 3}, p.steel);
    // Both bars are centred on {16, 24}, which makes an even cross.
    c.flat({14, 19, 4, 10}, shade(p.green, -0.8f));
    c.flat({11, 22, 10, 4}, shade(p.green, -0.8f));
}

void shield(canvas& c, const palette& p) {
    c.slab({{7, 13}, {16, 10}, {25, 13}, {25, 22}, {22, 27}, {16, 31.5f}, {10, 27}, {7, 22}}, p.steel);
    // The two halves meet at x = 16, and the darker right one gives the shield its ridge. They
    // start two units inside the steel at the sides, which leaves a rim.
    c.patch({{9, 14.5f}, {16, 12.5f}, {16, 29}, {11.5f, 25.5f}, {9, 21}}, p.blue);
    c.patch({{23, 14.5f}, {16, 12.5f}, {16, 29}, {20.5f, 25.5f}, {23, 21}}, shade(p.blue, -1));
    paint_star(c, {16, 20}, 5.5f, 4, p.gold);
}

// The key's number is a template argument, so that each key has the same signature as the other
// painters and fits into the array of paint_pickup(). It is also the position in key_colors().
template <int which>
void key(canvas& c, const palette& p) {
    const color metal = p.key_colors()[which];
    if (p.is_scifi()) {
        c.block({7, 17, 18, 12}, metal);
        c.flat({8, 19, 16, 2}, soot);
        c.block({9, 23, 4, 4}, p.paper);
        c.stamp({15, 23}, "wwwwwwww ........ wwwww...", {{"w", p.paper}});
        return;
    }
    c.stamp({6, 18}, R"(
        ..dddd..............
        .deeccc.............
        decbbccb............
        dcb..dcddddddddddddc
        dcb..dcccccccccccccb
        dccddccbbbbbbbccbccb
        .cccccb.......cb.cb.
        ..bbbb........cb.cb.
        ..............ba.ba.)",
            {{"abcde", metal}});
}

void coin(canvas& c, const palette& p) {
    c.oval({17, 22}, 7, 7.5f, shade(p.gold, -2));
    // The face has the size of the dark oval but lies 1.5 further left, so a sliver of the oval
    // stays visible as the coin's edge.
    c.ball({15.5f, 22}, 7, 7.5f, p.gold);
    c.oval({15.5f, 22}, 5, 5.5f, shade(p.gold, -1));
    paint_star(c, {15.5f, 22.3f}, 5, 5, shade(p.gold, 1.5f));
}

void gem(canvas& c, const palette& p) {
    const color stone = p.is_scifi() ? p.violet : p.blue.mixed(p.green, 0.35f);
    c.patch({{11, 15}, {21, 15}, {25, 20}, {7, 20}}, shade(stone, 1));
    c.patch({{14, 15}, {18, 15}, {20, 20}, {12, 20}}, stone.mixed(white, 0.6f));
    c.patch({{7, 20}, {16, 20}, {16, 30}}, stone);
    c.patch({{16, 20}, {25, 20}, {16, 30}}, shade(stone, -1.4f));
    // The middle facet overlaps the inner parts of both side facets and has to come after them.
    c.patch({{12, 20}, {20, 20}, {16, 30}}, shade(stone, 0.7f));
    glint(c, {10, 16});
}

void potion(canvas& c, const palette& p) {
    const color glass = p.paper.mixed(p.blue, 0.3f);
    c.column({14, 11, 4, 3}, p.wood);
    c.column({14, 15, 4, 4}, glass);
    c.column({13, 14, 6, 2}, glass);
    c.ball({16, 24.5f}, 7, 6.5f, glass);
    // The liquid is narrower than the bottle by one on each side and reaches only up to 20.9,
    // while the glass reaches up to 18. The gap reads as the bottle's wall and the air above the
    // liquid.
    c.ball({16, 25.5f}, 6, 4.6f, p.violet);
    c.line({{12, 24}, {13, 21}}, white);
}

void star(canvas& c, const palette& p) {
    // A larger, darker star slightly down and to the right shows as a shaded edge behind the next
    // one.
    paint_star(c, {16.4f, 22.4f}, 10.5f, 5, shade(p.gold, -1.2f));
    paint_star(c, {16, 21.5f}, 10, 5, p.gold);
    paint_star(c, {15.6f, 21}, 5, 5, shade(p.gold, 1.6f));
}

// Gives the three weapons one set of materials: letters from the start of the alphabet are steel,
// digits iron, `u` to `w` wood and `x` to `z` gold. The `*` marks parts that glow in the sci-fi
// set and are dark steel elsewhere.
void side_view(canvas& c, const palette& p, point corner, pixel_grid grid) {
    c.stamp(corner, grid,
            {{"abcde", p.steel},
             {"123", p.iron},
             {"uvw", p.wood},
             {"xyz", p.gold},
             {"*", p.is_scifi() ? p.glow : shade(p.steel, -1)}});
}

void pistol(canvas& c, const palette& p) {
    side_view(c, p, {6, 18}, R"(
        .3..............33..
        deeeeeeeeeeeeeeeedc.
        ccc******ccccacacab3
        bbbbbbbbbbbbbababab.
        .22222222222222222..
        ...1111.2.3.2wvvv22.
        ........2.3.2wvvu...
        ........2...1wvvvu..
        .........222.wvyvu..
        .............wvvvu..
        ..............wvvvu.
        ..............wvvvu.
        ..............22211.)");
}

void gun(canvas& c, const palette& p) {
    // The grid is 30 wide, so from x = 1 it leaves one free column at each side of the tile. A
    // longer gun would not fit.
    side_view(c, p, {1, 21}, R"(
        .3............333.............
        deeeeeeeeeeee3333332..........
        bbbbbbbbbbbbb2****222.....wwww
        .222wwwwwwww222222222wwwwwvvvv
        .111vuvuvuvu111111111vvvvvvvvv
        ....uuuuuuuu...2.3.2.uuvvvvvvv
        ...............2...2...uuvvvvv
        ................222......uuvvv
        ...........................uuu)");
}

void knife(canvas& c, const palette& p) {
    side_view(c, p, {3, 23}, R"(
        ................z.........
        dd....cccccccccczx........
        .eddccc*******ccyxwwwwwwzy
        ..eeddddddddddddyxvuvuvuyy
        ....eeeeeeeeeeeeyxuuuuuuyx
        ................yx........
        ................x.........)");
}

void ammo_box(canvas& c, rect box, color paint, color shell, color tip) {
    // Cartridges are 3 wide and stand 4 apart, as long as they end before the box does. A box from
    // 9 to 22 gets three, at 10, 14 and 18, and one from 5 to 26 gets five. Their lowest 3 units
    // reach into the box, which is painted afterwards and hides them.
    for (float x = box.x + 1; x + 3 < box.right(); x += 4)
        paint_cartridge(c, {x, box.y - 7, 3, 10}, shell, tip);
    c.block(box, paint);
    c.flat(box.inset(3, 2), shade(paint, -2));
    c.flat(box.inset(4, 3), shell);
}

void pistol_ammo(canvas& c, const palette& p) {
    ammo_box(c, {9, 23, 13, 8}, p.is_scifi() ? p.iron : shade(p.leaf, -1), p.gold,
             p.is_scifi() ? p.glow : shade(p.fire, -1));
}

void gun_ammo(canvas& c, const palette& p) {
    ammo_box(c, {5, 22, 21, 9}, p.wood, p.is_scifi() ? p.green : p.red, p.is_scifi() ? p.paper : p.gold);
}

void grenade(canvas& c, const palette& p) {
    const color shell = p.is_scifi() ? p.wood : p.leaf.mixed(p.wood, 0.35f);
    const color groove = p.is_scifi() ? p.glow : shade(shell, -2.2f);
    c.ring({9.5f, 9.5f}, 3.6f, 3.6f, 1.3f, p.gold);
    c.ball({16, 21.5f}, 8, 9.5f, shell);
    // The grooves sag by one in the middle and the upright ones bow outwards, so that the body
    // looks round. Only these level ones glow in the sci-fi set.
    c.line({{10, 16}, {15, 17}, {21, 16}}, groove);
    c.line({{8, 21}, {15, 22}, {23, 21}}, groove);
    c.line({{10, 26}, {15, 27}, {21, 26}}, groove);
    c.line({{14, 13}, {12, 21}, {14, 30}}, shade(shell, -2.2f));
    c.line({{17, 13}, {19, 21}, {17, 30}}, shade(shell, -2.2f));
    c.column({13, 8, 6, 5}, p.steel);
    c.slab({{12, 6}, {20, 6}, {25, 12}, {27, 22}, {25, 22}, {22, 13}, {19, 9}, {12, 9}}, p.steel);
}

void mine(canvas& c, const palette& p) {
    c.ball({16, 18}, 3, 3.4f, shade(p.red, 0.6f));
    c.ball({16, 26}, 12, 6.5f, p.is_scifi() ? p.wood : p.uniform);
    c.column({11, 19, 10, 2}, p.steel);
    // The body reaches down to 32.5, below the base, which ends at 31. This clears the bottom row,
    // so that the mine stands flat. It must come after the body.
    c.flat({0, 31, 32, 1}, transparent);
    c.column({3, 26, 26, 5}, p.iron);
    // Each stripe leans 3 to the left. The four of them span 4 to 28, inside the base's 3 to 29.
    for (float x = 5; x < 26; x += 6) c.patch({{x + 2, 27}, {x + 5, 27}, {x + 2, 30}, {x - 1, 30}}, p.gold);
}

}  // namespace

void paint_pickup(canvas& c, const palette& p, int index) {
    // The order is that of the tile numbers from medkit to mine: place 9 is the pistol, tile 49
    // less 40. A bad index makes at() throw.
    constexpr std::array pickups{medkit, shield, key<0>, key<1>, key<2>,      coin,     gem,     potion,
                                 star,   pistol, gun,    knife,  pistol_ammo, gun_ammo, grenade, mine};
    pickups.at(index)(c, p);
    // The outline comes last, when the whole shape is there.
    c.outline();
}

}  // namespace brackwind::sheet_art
