// Bright pixel art for castles, houses and the open air.
#include "art/sheets/surfaces/materials.h"
#include "art/sheets/surfaces/surfaces.h"
#include "platform/base/random.h"

namespace brackwind::sheet_art {
namespace {

constexpr auto hex = color::hex;
constexpr color lawn = hex(0x4fa63c);

void red_brick(canvas& c, const palette&) {
    lay_masonry(c,
                {.stagger = 8, .face = hex(0xa43e2e), .other_face = hex(0xb45638), .joint = hex(0x5a3d3a)});
    mottle(c, field::clouds(2, 16, 24), 0.45f);
}

void castle_stone(canvas& c, const palette& p) {
    lay_masonry(c, {.height = 16, .stagger = 8, .face = p.stone, .other_face = hex(0x9a948c), .seed = 3});
    emboss(c, field::rough(3, 5, 5), 0.8f);
}

void mossy_stone(canvas& c, const palette& p) {
    constexpr color moss = hex(0x55903a);
    const field growth = field::rough(6, 8, 4);
    // The stone has to be there first, since repaint() hands its color on wherever no moss grows.
    castle_stone(c, p);
    // Moss hangs from the level joints.
    c.repaint([&](int x, int y, color stone) {
        // `left` is how much further the moss hangs down at this pixel. It is largest at rows 14
        // and 30, two above a joint, and drops by one a row. Where growth is 0, rows 14 to 17 get
        // 3.5, 2.5, 1.5 and 0.5, and the next gets none. The last row, below 1.2, is darkened as
        // the moss's lower edge. The remainder carries moss from row 31 on to row 0, so the tile
        // repeats.
        const float left = 3.5f + growth(x, y) * 8 - (y + 2) % 16;
        return left > 0 ? c.tone(moss, growth.slope(x, y) * 1.5f - (left < 1.2f ? 1 : 0)) : stone;
    });
}

void field_stone(canvas& c, const palette&) {
    lay_rubble(c, {.across = 3, .down = 4, .face = hex(0x7f8494), .other_face = hex(0xb09878), .seed = 5});
}

void temple_stone(canvas& c, const palette&) {
    constexpr color sandstone = hex(0xd4a85e);
    lay_masonry(c, {.stagger = 8, .face = sandstone, .joint = shade(sandstone, -1.8f), .bevel = 0.6f});
    mottle(c, field::clouds(7, 12, 24), 0.35f);
    c.flat({0, 8, 32, 8}, hex(0x1f7080));
    // The motif is 8 wide and comes four times, so the band runs on into the next tile.
    for (float x = 0; x < tile_size; x += 8) {
        c.line({{x, 14}, {x, 9}, {x + 6, 9}, {x + 6, 12}, {x + 3, 12}}, shade(sandstone, 1));
        c.flat({x, 14, 8, 1}, shade(sandstone, 1));
    }
}

void dungeon_brick(canvas& c, const palette&) {
    lay_masonry(c, {.width = 8, .stagger = 4, .face = hex(0x46589a), .other_face = hex(0x56659a), .seed = 8});
    mottle(c, field::clouds(8, 16, 16), 0.4f);
}

void plank_wall(canvas& c, const palette& p) {
    lay_boards(c, lie::upright, p.wood, 9);
}

void log_wall(canvas& c, const palette& p) {
    for (float y = 0; y < tile_size; y += 8) {
        c.pipe({0, y, 32, 8}, shade(p.wood, -0.3f));
        // The last row of each log is dark and separates it from the log below.
        c.flat({0, y + 7, 32, 1}, shade(p.wood, -3));
    }
    mottle(c, field::clouds(10, 4, 32), 0.6f);
    for (const point knot : {point{8, 11.5f}, {23, 27.5f}}) c.ring(knot, 3, 1.6f, 1, shade(p.wood, -1.6f));
}

void timber_frame(canvas& c, const palette& p) {
    const color beam = shade(p.wood, -1.3f);
    c.flat(whole_tile, hex(0xe6d8b4));
    mottle(c, field::rough(11, 6, 6), 0.35f);
    // The braces go first, so that the posts and beams cover their ends.
    c.limb({2, 30}, {15, 16}, 1.6f, 1.6f, beam);
    c.limb({30, 30}, {17, 16}, 1.6f, 1.6f, beam);
    c.block({14, 0, 4, 14}, beam);
    // These posts are 4 wide but lie half outside the tile. Two tiles side by side make one whole
    // post from columns 30 and 31 of one and 0 and 1 of the next. The top and bottom beams do the
    // same.
    for (const float x : {-2.0f, 30.0f}) c.block({x, -1, 4, 34}, beam);
    for (const float y : {-2.0f, 13.0f, 30.0f}) c.block({-1, y, 34, 4}, beam);
}

void wallpaper(canvas& c, const palette& p) {
    constexpr color paper = hex(0x2f7d68);
    c.flat(whole_tile, paper);
    for (float x = 0; x < tile_size; x += 8) {
        c.flat({x, 0, 1, 20}, shade(paper, -0.7f));
        for (const float y : {4.0f, 12.0f}) c.stamp({x + 3, y}, ".b. bcb .a.", {{"abc", hex(0xb4b060)}});
    }
    c.flat({0, 20, 32, 12}, p.wood);
    for (const float x : {2.0f, 18.0f}) c.recess({x, 23, 12, 6}, shade(p.wood, -0.5f));
    // The rails start at -1 and are 34 long, so their ends fall outside the tile and do not show
    // as breaks between tiles.
    for (const float y : {-1.0f, 19.0f, 30.0f}) c.block({-1, y, 34, 3}, p.wood);
}

void bookshelf(canvas& c, const palette& p) {
    const color covers[] = {p.red, p.blue, p.leaf, p.gold, p.violet, p.paper};
    // The seed is fixed, so the same books stand there each time. Width, height and cover are
    // drawn in this order for each book, and an added or moved draw changes all books after it.
    random_generator chance(12);
    c.flat(whole_tile, shade(p.wood, -3.5f));
    for (const float shelf : {10.0f, 20.0f, 30.0f}) {
        // The last book starts at 28 at most and ends by 31, where the right-hand upright, painted
        // last, covers its edge.
        for (float x = 2; x < 29;) {
            const auto width = static_cast<float>(chance.between(2, 3));
            // There are 8 units between two boards, so even the tallest book leaves a gap of one.
            const auto height = static_cast<float>(chance.between(5, 7));
            // The bounds are the first and last place in `covers` and must change with its length.
            const color cover = shade(covers[chance.between(0, 5)], -0.7f);
            c.column({x, shelf - height, width, height}, cover);
            c.flat({x, shelf - height + 1, width - 1, 1}, cover.mixed(p.glow, 0.6f));
            x += width;
        }
        c.block({0, shelf, 32, 2}, p.wood);
    }
    c.block({0, 0, 32, 2}, p.wood);
    for (const float x : {0.0f, 30.0f}) c.column({x, 0, 2, 32}, p.wood);
}

void window(canvas& c, const palette& p) {
    constexpr color glass = hex(0x5ab0e8);
    // The wall around the window is the plain brick, so the two tiles match side by side. The
    // frame, pane, gleams, bars and sill follow, each over the one before.
    red_brick(c, p);
    c.block({7, 5, 18, 19}, p.paper);
    c.recess({9, 7, 14, 15}, glass);
    c.line({{10, 16}, {18, 8}}, shade(glass, 2), 2);
    c.line({{15, 20}, {21, 14}}, shade(glass, 1.5f));
    c.column({15, 7, 2, 15}, p.paper);
    c.block({9, 14, 14, 1}, shade(p.paper, -1));
    c.block({5, 23, 22, 3}, p.stone);
}

void crate(canvas& c, const palette& p) {
    const color pine = shade(p.wood, 1);
    lay_boards(c, lie::level, shade(p.wood, -0.3f), 13);
    // The diagonal comes before the frame, which covers its ends.
    c.slab({{2, 26}, {26, 2}, {30, 6}, {6, 30}}, pine);
    for (const float at : {0.0f, 28.0f}) c.block({at, 0, 4, 32}, pine);
    for (const float at : {0.0f, 28.0f}) c.block({0, at, 32, 4}, pine);
    rivet_corners(c, whole_tile.inset(2, 1), p.iron);
}

void hedge(canvas& c, const palette& p) {
    // The values go by position here, so they depend on the order of the members that lay_rubble()
    // takes.
    lay_rubble(c, {7, 8, shade(p.leaf, -1.2f), p.leaf, shade(p.leaf, -2.6f), 0.5f, 1.2f, 14});
    sprinkle(c, hex(0xf0607a), 5, 14);
}

void flagstones(canvas& c, const palette&) {
    lay_masonry(
        c, {.height = 16, .face = hex(0x777b88), .other_face = hex(0x8a8580), .bevel = 0.6f, .seed = 15});
    mottle(c, field::rough(15, 6, 6), 0.5f);
}

void floorboards(canvas& c, const palette&) {
    lay_boards(c, lie::level, hex(0xbd8646), 16);
}

void chequers(canvas& c, const palette& p) {
    // Each round paints one light square and the dark one beside it: first the upper left and
    // upper right, then the lower right and lower left.
    for (const point at : {point{0, 0}, {16, 16}}) {
        c.flat({at.x, at.y, 16, 16}, shade(p.paper, -0.2f));
        c.flat({16 - at.x, at.y, 16, 16}, hex(0x3c4666));
    }
    c.repaint([](int x, int y, color glaze) {
        const int u = x % 16;
        const int v = y % 16;
        // Two slanting streaks and the upper and left edges of each square are lighter. The lower
        // and right edges are dark, and that wins where both apply, as at u = 15, v = 0.
        const bool gleams = u + v == 7 || u + v == 10 || u == 0 || v == 0;
        return shade(glaze, u == 15 || v == 15 ? -0.8f : gleams ? 0.35f : 0);
    });
}

void cobbles(canvas& c, const palette&) {
    lay_rubble(c, {4, 4, hex(0x74798a), hex(0x9c968e), hex(0x433c3c), 1.1f, 0.8f, 18});
}

void carpet(canvas& c, const palette& p) {
    constexpr color wool = hex(0x9c2434);
    c.repaint([&](int x, int y, color) {
        // Counts the steps across and down from the middle of a 16 by 16 motif, so equal values
        // form diamonds. At {0, 8} it is 8 + 0, the gold line. At {0, 0} it is 16, the darker wool
        // outside. The tips of the gold line lie on the motif's borders, where neighbours join up.
        const int reach = std::abs(x % 16 - 8) + std::abs(y % 16 - 8);
        if (reach == 8 || reach <= 1) return p.gold.mixed(wool, 0.3f);
        if (reach == 3 || reach == 4) return hex(0x2c3a78);
        // Every other pixel is a little lighter, like a weave.
        return shade(wool, (reach > 8 ? -0.7f : 0) + (x + y) % 2 * 0.25f);
    });
}

void parquet(canvas& c, const palette& p) {
    const field luck = field::grain(19);
    c.repaint([&](int x, int y, color) {
        const bool turned = (x / 16 + y / 16) % 2 == 1;
        // Swapping the coordinates turns every second block by a quarter, so one rule draws both
        // directions. The pixel {20, 5} is treated as {5, 20}. All that follows, the grain
        // included, uses the swapped values.
        if (turned) std::swap(x, y);
        if (y % 4 == 3 || x % 16 == 15) return shade(p.wood, -1.6f);
        // The first luck value is shared by a whole strip and sets its tone, and the second varies
        // along it in streaks four pixels long.
        return c.tone(p.wood, (turned ? 0.5f : -0.1f) + luck(x / 16, y / 4) * 0.4f + luck(x / 4, y) * 0.25f);
    });
}

void roof_tiles(canvas& c, const palette&) {
    for (int row = 0; row < 4; ++row) {
        // Odd rows start half a tile further left. Their first roof tile shows its right half and
        // their last, at 28, its left half, so the two meet when the picture repeats.
        for (float x = row % 2 == 0 ? 0 : -4; x < tile_size; x += 8) {
            c.stamp({x, row * 8.0f}, R"(
                bbbbbbba
                cbbbbbba
                dcccccca
                dcccccca
                dcccccca
                dcccccca
                bdccccba
                abddcbaa)",
                    {{"abcde", hex(0xb85038)}});
        }
    }
}

void grass(canvas& c, const palette&) {
    lay_grass(c, lawn, 21);
}

void meadow(canvas& c, const palette& p) {
    grass(c, p);
    for (const point at : {point{4, 5}, {21, 14}, {10, 24}})
        c.stamp(at, ".w. wyw .w.", {{"w", white}, {"y", p.gold}});
    // The flowers are 3 by 3 and lie wholly inside the tile, the lowest from 26 to 29, so no seam
    // cuts one.
    for (const point at : {point{18, 2}, {26, 26}, {8, 14}})
        c.stamp(at, ".r. ryr .r.", {{"r", hex(0xf0607a)}, {"y", p.glow}});
}

void dirt(canvas& c, const palette&) {
    lay_soil(c, hex(0x7a5030), hex(0x94663c), 23);
    sprinkle(c, hex(0xbc9c78), 12, 23);
}

void sand(canvas& c, const palette&) {
    lay_dunes(c, hex(0xdcbc78), 24);
}

void snow(canvas& c, const palette&) {
    const field drifts = field::rough(25, 4, 5);
    c.repaint(
        [&](int x, int y, color) { return hex(0xeaf2fc).mixed(hex(0xb4cbec), -drifts.slope(x, y) * 1.6f); });
}

void water(canvas& c, const palette&) {
    lay_liquid(c, hex(0x2a7cd4), hex(0x9adcf8), 26);
}

void lava(canvas& c, const palette&) {
    lay_liquid(c, hex(0xc8320f), hex(0xffd23c), 27);
}

}  // namespace

// The order is that of stock_tiles.h: fourteen walls, seven floors, seven grounds. Grass is at
// place 21, where `grounds` starts. Moving an entry changes which tile shows it.
const surface_table general_surfaces{
    red_brick,  castle_stone, mossy_stone, field_stone, temple_stone, dungeon_brick, plank_wall,
    log_wall,   timber_frame, wallpaper,   bookshelf,   window,       crate,         hedge,
    flagstones, floorboards,  chequers,    cobbles,     carpet,       parquet,       roof_tiles,
    grass,      meadow,       dirt,        sand,        snow,         water,         lava,
};

}  // namespace brackwind::sheet_art
