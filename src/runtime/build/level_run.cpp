#include "runtime/build/level_run.h"

#include "core/state/app_state.h"
#include "core/ui/depths.h"

namespace brackwind {

level_run::level_run(brackwind::stage& stage, app_state& app)
    : screen_object(stage, "build_level", {}, depth_of::backdrop), app_(app) {}

void level_run::draw_view(painter& paint, const viewpoint& view) const {
    const level_build_state& built = app_.level_build_state;
    scene shown(paint, run_space, camera_at(view));
    shown.draw(built.skybox_model, built.skybox_texture,
               {.offset = {view.eye.x, view.eye.y, view.sky_z}, .alpha_test = false, .depth_test = false});
    shown.draw(built.level_model, built.master_texture);
}

}  // namespace brackwind
