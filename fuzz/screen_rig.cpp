/*
 * Keeps one device and one offscreen display for many inputs. Each input gets a new app state from
 * reset and a new stage from enter. Only then may run and draw be called, as both use the stage
 * unchecked.
 */
#include "fuzz/screen_rig.h"

#include "app/screens.h"
#include "core/ui/dialog_box.h"

namespace brackwind {

screen_rig::screen_rig(std::string server_host)
    : server_host_(std::move(server_host)),
      device_({system_kind::desktop, folder_.path()}, random_generator(0), audio_output::none),
      display_(device_, display_kind::offscreen, 120, 80) {}

screen_rig::~screen_rig() = default;

app_state& screen_rig::reset() {
    // The stage goes first, since its build function reads the app state that is replaced below.
    stage_.reset();
    while (device_.dialogs.current()) device_.dialogs.refuse();
    device_.input = {};
    device_.random = random_generator(0);
    // It remembers every id that it has seen.
    std::destroy_at(&device_.ids);
    // Built anew in place, so that `ids` keeps its address, and after `random` has been seeded,
    // which it takes.
    std::construct_at(&device_.ids, device_.random);

    app_ = std::make_unique<app_state>(device_.ids, server_host_);
    start_up(*app_, device_.system, device_.random);
    return *app_;
}

void screen_rig::enter(room first) {
    const auto build = [this](stage& empty, room id) { screen_of(id).build(empty, *app_); };
    stage_ = std::make_unique<stage>(device_, build, std::make_unique<dialog_box>(device_.fonts));
    stage_->start(first);
}

void screen_rig::run(int frames) {
    for (; frames > 0 && stage_->current_status() == stage::status::running; --frames) stage_->run_frame();
}

void screen_rig::draw() {
    display_.draw([this](painter& paint) { stage_->draw(paint); });
    display_.finish();
}

}  // namespace brackwind
