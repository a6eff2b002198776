/*
 * Runs a built level as a screen object. Each step moves the world on, plays the sounds that it
 * collected and then acts on its outcome; drawing shows the same world from the player's eye.
 * Without a player neither the view nor the overlay is drawn by the object itself, though
 * draw_view still serves any other viewpoint.
 */
#include "runtime/build/level_run.h"

#include "core/ui/depths.h"
#include "runtime/actors/actor_quads.h"
#include "runtime/build/level_actors.h"
#include "runtime/screens/level_flow.h"

namespace brackwind {

level_run::level_run(brackwind::stage& stage, app_state& app, const class_level& level, build_scope scope)
    : screen_object(stage, "build_level", {}, depth_of::backdrop),
      app_(app),
      world_(app.game_run_state, stage.device().random) {
    // With static segments alone nothing could ever meet their actors.
    if (scope == build_scope::static_segments) return;
    create_level_objects_fps(world_, level, app.project_store);
    // The overlay exists only if a player was built, and draw_overlay relies on that when it uses
    // the player unchecked.
    if (const object_record* type = player_type_of(level)) {
        overlay_.emplace(read_hud_layout(type->props, app.project_store.palette), app.level_build_state);
        app.level_editor_state.led_3d_mode = true;
    }
}

void level_run::step() {
    // The back action has been taken earlier in this frame, and no level end or death may overrule it.
    if (stage().next_room()) return;

    device& services = stage().device();
    step_world(world_, stage().input(),
               services.system.is_android() ? steering_by::touch : steering_by::keys);
    // Played before the outcome is looked at, so the sounds of the last step are heard too.
    for (const int row : world_.sounds)
        snd(services.audio, world_.game, app_.system_tables.sound_in_row(row));

    if (world_.outcome == run_outcome::level_finished) level_finish_touched(stage(), app_);
    if (world_.outcome == run_outcome::game_over) start_level_run(stage(), app_, level_role::GAMEOVER);
}

void level_run::draw(painter& paint) const {
    // The sky takes the player's own height, so it moves along with the eye and never comes
    // nearer.
    if (const auto& self = world_.player)
        draw_view(paint, {{self->position.x, self->position.y, self->z}, self->direction, self->z});
}

// The sky is a backdrop: it hides nothing, however far away.
void level_run::draw_view(painter& paint, const viewpoint& view) const {
    const level_build_state& built = app_.level_build_state;
    scene shown(paint, run_space, camera_at(view));
    const bool cull = built.view_culling;
    shown.draw(built.skybox_model, built.skybox_texture,
               {.offset = {view.eye.x, view.eye.y, view.sky_z},
                .alpha_test = false,
                .depth_test = false,
                .cull = cull});
    // Must follow the sky, which ignores depth and would otherwise paint over the level.
    shown.draw(built.level_model, built.master_texture, {.cull = cull});
    // Made afresh for each drawing, with the level's own texture.
    shown.draw(fps_dynamic_draw(world_, {view.eye.x, view.eye.y}), built.master_texture, {.cull = cull});
}

void level_run::draw_overlay(painter& paint) const {
    if (overlay_) overlay_->draw(paint, *world_.player, world_.game, app_.project_store.texture_sprite);
}

void level_run::on_screen_end() {
    // Undoes what the constructor set, under the same condition; a run without a player leaves the
    // mode as it found it.
    if (world_.player) app_.level_editor_state.led_3d_mode = false;
}

}  // namespace brackwind
