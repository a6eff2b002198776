/*
 * Paints a stock sheet tile by tile. A table maps ranges of tile numbers to painters, and
 * paint_tile() finds the range, hands its painter a fresh canvas and an index counted from the
 * start of the range, and returns the picture. The full sheet and the small sample are both put
 * together from such tiles, while the selection marker is filled in directly.
 */
#include "art/sheets/stock_sheets.h"

#include <algorithm>

#include "art/sheets/sprites/sprites.h"
#include "art/sheets/stock_tiles.h"
#include "art/sheets/surfaces/materials.h"
#include "art/sheets/surfaces/surfaces.h"

namespace brackwind {
namespace {

using namespace sheet_art;

// The tiles from `first` up to the next group's.
struct tile_group {
    int first;
    void (*paint)(canvas&, const palette&, int index);
};

// Must stay sorted by `first`, since paint_tile() searches it by halves. A group ends where the
// next begins, so a new one also cuts short the one before it.
constexpr tile_group tile_groups[] = {
    {surface_tiles.first, paint_surface},
    {stock_tiles::doors.first, paint_door},
    {stock_tiles::destroyable_wall, paint_barrier},
    {stock_tiles::switch_off, paint_fixture},
    {stock_tiles::medkit, paint_pickup},
    {stock_tiles::decorations.first, paint_decoration},
    {stock_tiles::explosion.first, paint_explosion},
    {stock_tiles::bullets.first, paint_bullet},
    {stock_tiles::pistol_idle, paint_held_pistol},
    {stock_tiles::gun_idle, paint_held_gun},
    {stock_tiles::crosshairs.first, paint_crosshair},
    {stock_tiles::knife_idle, paint_held_knife},
    {stock_tiles::hud_icons.first, paint_hud_icon},
    {stock_tiles::enemy_idle, paint_enemy},
    {stock_tiles::monster_idle, paint_monster},
};

image paint_tile(stock_set set, int tile) {
    const palette& colors = palette_of(set);
    // Finds the first group that starts after the tile and steps back one. For tile 42 that is the
    // decorations at 56, then the pickups at 40, which gives index 2. The tile must not lie before
    // the first group, as there would be nothing to step back to.
    const tile_group& group = *(std::ranges::upper_bound(tile_groups, tile, {}, &tile_group::first) - 1);
    canvas c(colors.style);
    group.paint(c, colors, tile - group.first);
    if (colors.style == finish::smooth) {
        // A camera's grain. It is the same in every tile, so animations do not shimmer.
        mottle(c, field::grain(0), 0.2f);
    }
    return c.picture();
}

}  // namespace

std::optional<stock_set> find_stock_set(std::string_view name) {
    if (name == "general") return stock_set::general;
    if (name == "scifi") return stock_set::scifi;
    if (name == "scanned") return stock_set::scanned;
    return std::nullopt;
}

image paint_stock_sheet(stock_set set) {
    image sheet(sheet_size, sheet_size);
    for (int tile = 0; tile < stock_tiles::drawn_count; ++tile)
        sheet.paste(paint_tile(set, tile), tile_area(tile).x, tile_area(tile).y);
    return sheet;
}

image paint_stock_sample(stock_set set) {
    using namespace stock_tiles;
    constexpr std::array shown_walls{walls[0], walls[3], walls[6], walls[8]};
    constexpr std::array shown_sprites{enemy_idle, medkit, monster_idle, decorations[1]};
    const image floor = paint_tile(set, floors[0]);
    image sample(4 * tile_size, 2 * tile_size);
    for (int column = 0; column < 4; ++column) {
        const int x = column * tile_size;
        sample.paste(paint_tile(set, shown_walls[column]), x, 0);
        sample.paste(floor, x, tile_size);
        // The sprite is blended after the floor is pasted, so the floor shows around it.
        sample.blend(paint_tile(set, shown_sprites[column]), x, tile_size);
    }
    return sample;
}

image paint_selection_marker() {
    // The rim keeps the edges of a selected block visible.
    image marker(tile_size, tile_size, color::hex(0xe0a800));
    marker.fill({1, 1, tile_size - 2, tile_size - 2}, color::hex(0xffdd00));
    return marker;
}

}  // namespace brackwind
