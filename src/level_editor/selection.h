// What the 2D editor and the 3D edit mode do to a level's selected instances, on whichever layer they lie.
#pragma once

#include "core/project/records.h"

namespace brackwind {

int count_selected(const class_level& level);
// `step` is in editor pixels.
void nudge_selected(class_level& level, point step);
// The selection ends with it, so that the tile shows in place of the marker.
void apply_tile_to_selected(class_level& level, int tile);

// One step of a nudge in the 3D edit mode, along the level axis nearest to `direction`.
point nudge_step(double direction);

}  // namespace brackwind
