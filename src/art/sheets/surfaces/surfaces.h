// The tiles that fill their square: each set's own walls, floors and grounds, and the ways through a wall.
#pragma once

#include "art/sheets/paint/palette.h"
#include "art/sheets/stock_tiles.h"

namespace brackwind::sheet_art {

inline constexpr stock_tiles::run surface_tiles{
    0, stock_tiles::walls.count + stock_tiles::floors.count + stock_tiles::grounds.count};

using surface_table = std::array<tile_painter, surface_tiles.count>;
extern const surface_table general_surfaces;
extern const surface_table scifi_surfaces;
extern const surface_table scanned_surfaces;

inline void paint_surface(canvas& c, const palette& p, int index) {
    const surface_table& table = p.set == stock_set::general ? general_surfaces
                                 : p.is_scifi()              ? scifi_surfaces
                                                             : scanned_surfaces;
    table.at(index)(c, p);
}

void paint_door(canvas& c, const palette& p, int index);
// The set's first wall cracked, the same broken through, and bars.
void paint_barrier(canvas& c, const palette& p, int index);

}  // namespace brackwind::sheet_art
