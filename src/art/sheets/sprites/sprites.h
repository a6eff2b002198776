// The tiles that are cut out. Each function paints the one at `index` of a group of stock_tiles.h.
#pragma once

#include "art/sheets/paint/palette.h"

namespace brackwind::sheet_art {

// Switches, teleports and the level end.
void paint_fixture(canvas& c, const palette& p, int index);
// From the medkit to the mine.
void paint_pickup(canvas& c, const palette& p, int index);
void paint_decoration(canvas& c, const palette& p, int index);

void paint_explosion(canvas& c, const palette& p, int index);
void paint_bullet(canvas& c, const palette& p, int index);
void paint_crosshair(canvas& c, const palette& p, int index);
void paint_hud_icon(canvas& c, const palette& p, int index);

// The idle frame comes first, then every animation in turn.
void paint_held_pistol(canvas& c, const palette& p, int index);
void paint_held_gun(canvas& c, const palette& p, int index);
void paint_held_knife(canvas& c, const palette& p, int index);
void paint_enemy(canvas& c, const palette& p, int index);
void paint_monster(canvas& c, const palette& p, int index);

// Shapes that several groups use.
void paint_star(canvas& c, point centre, float radius, int points, color value);
void paint_flash(canvas& c, point centre, float radius, color fire);
void paint_cartridge(canvas& c, rect area, color shell, color tip);

}  // namespace brackwind::sheet_art
