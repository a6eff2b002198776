#include "runtime/build/level_view.h"

#include "core/state/run_states.h"
#include "platform/stage/stage.h"
#include "runtime/actors/actor_quads.h"
#include "runtime/build/directions.h"
#include "runtime/build/level_run.h"

namespace brackwind {

camera camera_at(const viewpoint& view) {
    // A far target keeps the heading exact where the eye's coordinates are large.
    constexpr double target_distance = 1024;
    const point ahead = step_along(view.heading, target_distance);
    return {view.eye, view.eye + point3{ahead.x, ahead.y, 0}};
}

// The sky hides nothing, however far away. It is drawn first, without the depth test, so that it is filled
// while the level mesh is culled; the actors, some of which blend with what lies behind them, come after the
// mesh.
void draw_level_view(painter& paint, const level_build_state& built, const world& actors,
                     const viewpoint& view) {
    scene shown(paint, run_space, camera_at(view));
    const bool cull = built.view_culling;
    shown.draw(built.skybox_model, built.skybox_texture,
               {.offset = {view.eye.x, view.eye.y, view.sky_z},
                .alpha_test = false,
                .depth_test = false,
                .cull = cull});
    shown.draw(built.level_model, built.master_texture, {.cull = cull});
    shown.draw(fps_dynamic_draw(actors, {view.eye.x, view.eye.y}), built.master_texture, {.cull = cull});
}

void draw_level_view(painter& paint, const stage& stage, const viewpoint& view) {
    if (const level_run* run = stage.first<level_run>()) run->draw_view(paint, view);
}

}  // namespace brackwind
