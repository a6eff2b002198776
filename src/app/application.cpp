/*
 * Builds the app's state and the stage that runs on it, and replaces both when a frame asks for a
 * restart. The constructor and run_frame share start(), so a restart takes the same path as the
 * first launch.
 */
#include "app/application.h"

#include "app/screens.h"
#include "art/look/theme.h"
#include "core/ui/dialog_box.h"
#include "level_editor/level_screens.h"
#include "sprite_editor/surface_fix_handler.h"

namespace brackwind {

application::application(device& services, std::string server_host)
    : device_(services), server_host_(std::move(server_host)) {
    start();
}

void application::start() {
    // The old stage goes first because its objects refer to the old state, which the next
    // assignment destroys.
    stage_.reset();
    state_ = std::make_unique<app_state>(device_.ids, server_host_);
    state_->level_build_state.add_edit_camera = [&app = *state_](stage& stage) {
        add_edit_camera(stage, app);
    };
    const auto build = [&app = *state_](stage& stage, room id) {
        stage.set_background(theme::ink);
        screen_of(id).build(stage, app);
    };
    stage_ = std::make_unique<stage>(device_, build, std::make_unique<dialog_box>(device_.fonts));
    stage_->add<surface_fix_handler>(state_->game_run_state);
    stage_->start(room::room_app);
}

void application::run_frame() {
    if (ended()) return;
    stage_->run_frame();
    // Read before end(), so that the restart test still sees what the frame itself left behind.
    const stage::status status = stage_->current_status();
    if (status != stage::status::running) end();
    if (status == stage::status::restarting) start();
}

}  // namespace brackwind
