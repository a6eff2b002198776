// What a level run shows besides the level. All of it works in the run's space and ends with the screen.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

// What lies over what in a run's overlay. The player's darkness and HUD have depth 0.
namespace depth_of {
inline constexpr int game_controller = -10;
inline constexpr int system_image = -20;
inline constexpr int system_control = -30;
inline constexpr int level_back_button = -40;
}  // namespace depth_of

// For every run, the level selector's too: the back key, and in a test the button that leads back.
void add_level_back_button(stage& stage, app_state& app);

// The whole of the LEVEL SELECTOR level.
void add_level_selector(stage& stage, app_state& app);

// The on-screen game buttons, as the game settings lay them out.
void add_game_controller(stage& stage, const app_state& app);

// The picture or text and the controls of the TITLE, WIN or GAME OVER level; nothing for any other.
void add_system_screen(stage& stage, app_state& app, const class_level& level);

}  // namespace brackwind
