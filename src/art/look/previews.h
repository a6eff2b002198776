// The picture of each object type. A segment or door shows its true footprint and direction, every other type
// a symbol and colour of its own.
#pragma once

#include "platform/base/geometry.h"

namespace brackwind {

class painter;

enum class preview {
    player,
    design,
    weapon,
    ammo,
    medkit,
    key,
    collectable,
    level_end,
    teleport_start,
    teleport_end,
    lever,
    enemy,
    monster,
    floor,
    wall_0,
    wall_45,
    wall_90,
    wall_135,
    cube_full,
    cube_half,
    cube_mini,
    column_full,
    column_half,
    column_mini,
    box_full,
    box_half,
    box_mini,
    door_0,
    door_90,
    destroyable_0,
    destroyable_90,
    model,
};

// At scale 1 a preview fills at most 32 by 32, one unit to a level unit; the level editor draws at scale 2.
void draw_preview(painter& paint, preview picture, point centre, float scale, bool selected = false);

// Whether a touch `offset` from the centre, at scale 1, is on the preview. Thin ones can be hit from a little
// way off.
bool preview_holds(preview picture, point offset);

}  // namespace brackwind
