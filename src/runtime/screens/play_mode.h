// The start of play mode, for the play loader: the files that an installed game keeps beside its pack, and
// the switch from the read project to the first run of its title level.
#pragma once

#include "core/state/app_state.h"

namespace brackwind {

// Once `GAME_ID` is set. A file that exists stays as it is.
outcome create_level_progress_file(const app_state& app);
// Once the levels are read: makes the title level the current one, switches to play mode, fills `GAME_VARS`
// and creates the carried state file where missing. The loader starts the run.
outcome begin_play_mode(app_state& app);

}  // namespace brackwind
