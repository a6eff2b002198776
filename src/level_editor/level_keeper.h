// Saves the current level when the app ends on a screen that leaves the saving to a later one.
#pragma once

#include "core/state/app_state.h"
#include "core/storage/project_savers.h"
#include "core/ui/notices.h"

namespace brackwind {

class level_keeper : public screen_object {
public:
    level_keeper(brackwind::stage& stage, const app_state& app)
        : screen_object(stage, "level_keeper"), app_(app) {}

    void on_app_end() override {
        if (const auto& level = app_.editor_selection.current_level)
            report(stage(), save_single_level(app_.project_store, *level));
    }

private:
    const app_state& app_;
};

}  // namespace brackwind
