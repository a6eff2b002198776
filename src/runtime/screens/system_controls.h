// What can be touched on the title, win and game-over screens.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

// All of the title screen below its top band starts the game.
void add_start_button(stage& stage, app_state& app);
// The sound and music toggles, at the left of the top band. `ground` is the screen's background colour.
void add_audio_buttons(stage& stage, game_run_state& game, color ground);
// The five stars at its right, with which the player of an installed game rates it.
void add_rate_buttons(stage& stage, const app_state& app, color ground);
// After a second, a tap anywhere leads to the title screen.
void add_home_button(stage& stage, app_state& app);

}  // namespace brackwind
