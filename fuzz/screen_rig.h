// The app's screens, entered directly: the way through the title screen costs more than most inputs do.
#pragma once

#include <memory>

#include "core/state/app_state.h"
#include "platform/stage/stage.h"
#include "platform/window/display.h"
#include "support/scratch_folder.h"

namespace brackwind {

class screen_rig {
public:
    explicit screen_rig(std::string server_host = "");
    ~screen_rig();

    // Ends whatever ran before, and gives a state as after start-up.
    app_state& reset();
    void enter(room first);
    // Stops early when the app ends or restarts.
    void run(int frames);
    void draw();

    app_state& app() const { return *app_; }
    stage& shown() const { return *stage_; }
    device& services() { return device_; }

private:
    std::string server_host_;
    scratch_folder folder_;
    device device_;
    display display_;
    std::unique_ptr<app_state> app_;
    std::unique_ptr<stage> stage_;
};

}  // namespace brackwind
