/*
 * Selection is a flag on each placed instance, and these functions read or change that flag's
 * bearers in place, whatever their layer.
 */
#include "level_editor/selection.h"

#include <algorithm>

#include "runtime/build/directions.h"

namespace brackwind {

int count_selected(const class_level& level) {
    return static_cast<int>(std::ranges::count_if(level.instances, &class_instance::selected));
}

void nudge_selected(class_level& level, point step) {
    for (class_instance& placed : level.instances) {
        if (!placed.selected) continue;
        placed.x += step.x;
        placed.y += step.y;
    }
}

void apply_tile_to_selected(class_level& level, int tile) {
    for (class_instance& placed : level.instances) {
        if (placed.selected) placed.sprite = tile;
        placed.selected = false;
    }
}

// Scales the unit step of nearest_axis by 4, so the result can go straight to nudge_selected as
// its step.
point nudge_step(double direction) {
    constexpr float length = 4;
    return nearest_axis(direction) * length;
}

}  // namespace brackwind
