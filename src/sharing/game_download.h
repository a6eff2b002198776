// Downloads a public game and installs it in the library.
#pragma once

#include "core/state/app_state.h"
#include "core/storage/installed_games.h"
#include "platform/stage/stage.h"

namespace brackwind {

// Ends in the library, whatever becomes of it. Does nothing while another download is under way.
void start_game_download(stage& stage, app_state& app, const installed_game& listed);

}  // namespace brackwind
