// Saves the current level when the app ends while the level manager or a screen reached from it is open.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

// Stays through every screen that is reached from the manager, so that a new level, its edited properties and
// the changes of the 3D edit mode are saved wherever the app ends. It goes when the create-game menu is
// entered.
class level_keeper : public screen_object {
public:
    level_keeper(brackwind::stage& stage, const app_state& app);

    void on_screen_end() override;
    void on_app_end() override;

private:
    const app_state& app_;
};

}  // namespace brackwind
