// The interface's symbols, drawn from the icon font.
#pragma once

#include "icon_names.h"
#include "platform/graphics/painter.h"

namespace brackwind {

void draw_icon(painter& paint, icon symbol, point centre, float size, color ink = white);
// The symbol in `accent`, on a disc that is faintly of the same colour.
void draw_badge(painter& paint, icon symbol, point centre, float radius, color accent);

}  // namespace brackwind
