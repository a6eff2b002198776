// The whole app on a device: its state and its stage, made anew at each restart.
#pragma once

#include <memory>

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

class application {
public:
    // Runs start-up and stands on the title screen.
    application(device& services, std::string server_host);

    void run_frame();
    void draw(painter& paint) const { stage_->draw(paint); }
    // As when the window is closed.
    void end() { stage_->shut_down(); }
    bool ended() const { return stage_->current_status() == stage::status::ended; }

    stage& current_stage() const { return *stage_; }
    app_state& state() const { return *state_; }

private:
    void start();

    device& device_;
    std::string server_host_;
    std::unique_ptr<app_state> state_;
    std::unique_ptr<stage> stage_;  // after the state, to which its objects refer
};

}  // namespace brackwind
