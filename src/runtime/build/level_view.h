// The 3D view of the level that is being run, for the player's eye and for the level editor's camera.
#pragma once

#include "platform/graphics/scene.h"

namespace brackwind {

class stage;
struct level_build_state;
struct world;

inline constexpr float eye_height = 20;

// The view is always level.
struct viewpoint {
    point3 eye;
    double heading = 0;
    float sky_z = 0;  // the height at which the sky's own origin stands
};

// It fills `run_space`.
camera camera_at(const viewpoint& view);

// Draws the sky, the level mesh and the actors.
void draw_level_view(painter& paint, const level_build_state& built, const world& actors,
                     const viewpoint& view);
// The same for the run on `stage`; nothing when there is none.
void draw_level_view(painter& paint, const stage& stage, const viewpoint& view);

}  // namespace brackwind
