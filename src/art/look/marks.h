// Small pictures that several screens share.
#pragma once

#include "platform/graphics/painter.h"

namespace brackwind {

// A white square in a dark field while `on`.
void draw_checkbox(painter& paint, rect box, bool on, bool held = false);
// Five stars side by side, of which `rating` (0 to 5, halves too) are lit.
void draw_stars(painter& paint, rect area, double rating);
// A ring of dots that has turned by `picture` dots.
void draw_spinner(painter& paint, point centre, float radius, int picture);
// Where a tile could be shown but none is chosen.
void draw_missing_texture(painter& paint, rect area);
// A tile on a dark field, through which its transparent pixels show.
void draw_framed_tile(painter& paint, const texture& sheet, int tile, rect area);

}  // namespace brackwind
