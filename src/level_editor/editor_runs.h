// The level runs that are started from the editor.
#pragma once

#include "core/state/app_state.h"

namespace brackwind {

// With all five weapons in hand.
void start_level_test(stage& stage, app_state& app, class_level& level);
// From the title screen on.
void start_game_test(stage& stage, app_state& app);
void start_3d_edit(stage& stage, app_state& app, class_level& level);

}  // namespace brackwind
