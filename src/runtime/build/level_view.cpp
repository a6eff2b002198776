#include "runtime/build/level_view.h"

#include <algorithm>
#include <cmath>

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

namespace {

// Whether every point of `box` lies nearer to `eye` than half of `distance`: well within the far plane, the
// depth of such a point cannot round to that of the far plane itself.
bool well_within(const bounds3& box, point3 eye, float distance) {
    const auto farther = [](float low, float high, float from) {
        return std::max(std::abs(low - from), std::abs(high - from));
    };
    const double x = farther(box.low.x, box.high.x, eye.x);
    const double y = farther(box.low.y, box.high.y, eye.y);
    const double z = farther(box.low.z, box.high.z, eye.z);
    return x * x + y * y + z * z < 0.25 * double{distance} * distance;
}

}  // namespace

// The sky is a backdrop: it hides nothing, however far away. Drawn after the level mesh, it is not drawn
// where the mesh covers it; the actors, some of which blend with what lies behind them, come after both.
void draw_level_view(painter& paint, const level_build_state& built, const world& actors,
                     const viewpoint& view) {
    const camera eye = camera_at(view);
    scene shown(paint, run_space, eye);
    const bool cull = built.view_culling;
    const bool sky_last = cull && well_within(built.level_model.bounds(), view.eye, eye.far_plane);
    const auto draw_sky = [&] {
        shown.draw(built.skybox_model, built.skybox_texture,
                   {.offset = {view.eye.x, view.eye.y, view.sky_z},
                    .alpha_test = false,
                    .depth_test = false,
                    .backdrop = sky_last,
                    .cull = cull});
    };
    if (!sky_last) draw_sky();
    shown.draw(built.level_model, built.master_texture, {.cull = cull});
    if (sky_last) draw_sky();
    shown.draw(fps_dynamic_draw(actors, {view.eye.x, view.eye.y}), built.master_texture, {.cull = cull});
}

void draw_level_view(painter& paint, const stage& stage, const viewpoint& view) {
    if (const level_run* run = stage.first<level_run>()) run->draw_view(paint, view);
}

}  // namespace brackwind
