#include "runtime/build/level_run.h"

#include "core/state/app_state.h"
#include "core/ui/depths.h"
#include "platform/stage/stage.h"
#include "runtime/screens/run_notes.h"

namespace brackwind {

level_run::level_run(brackwind::stage& stage, app_state& app, std::unique_ptr<world> actors,
                     std::optional<hud_layout> hud)
    : screen_object(stage, "level_run", {}, depth_of::backdrop), app_(app), world_(std::move(actors)) {
    if (hud) {
        overlay_.emplace(std::move(*hud), app.level_build_state);
        app.level_editor_state.led_3d_mode = true;
    }
}

void level_run::step() {
    // The back action has been taken earlier in this frame, and no level end or death may overrule it.
    if (stage().next_room()) return;

    step_world(*world_, stage().input(),
               stage().device().system.is_android() ? steering_by::touch : steering_by::keys);
    play_noted_sounds(stage(), app_, *world_);
    follow_outcome(stage(), app_, *world_);
}

void level_run::draw(painter& paint) const {
    if (const auto& self = world_->player)
        draw_view(paint, {{self->position.x, self->position.y, self->z}, self->direction, self->z});
}

void level_run::draw_view(painter& paint, const viewpoint& view) const {
    draw_level_view(paint, app_.level_build_state, *world_, view);
}

void level_run::draw_overlay(painter& paint) const {
    if (overlay_) overlay_->draw(paint, *world_->player, world_->game, app_.project_store.texture_sprite);
}

void level_run::on_screen_end() {
    if (world_->player) app_.level_editor_state.led_3d_mode = false;
}

}  // namespace brackwind
