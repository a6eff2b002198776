// What an installed game remembers between its runs. In create mode none of this reads or writes a file.
#pragma once

#include "core/state/app_state.h"
#include "core/storage/installed_games.h"

namespace brackwind {

// Those of the game being played; nothing in create mode.
std::optional<installed_game_files> played_game_files(const app_state& app);

// The highest level index finished so far, 0 when the file is missing; nothing in create mode.
std::optional<int> max_completed_level(const app_state& app);
// Only ever raises the number, and does not create a missing file.
outcome store_max_completed_level(const app_state& app, const class_level& level);

carried_state_row carried_state_of(const game_run_state& game);
// Keeps the game's state as the one with which the level after `finished` starts.
outcome store_carried_state(app_state& app, const class_level& finished);
// Gives the game the state that was kept for `level`.
void restore_carried_state(app_state& app, const class_level& level);

}  // namespace brackwind
