// Downloads a public game and installs it in the library.
#pragma once

#include "core/state/app_state.h"
#include "core/storage/installed_games.h"
#include "platform/stage/stage.h"

namespace brackwind {

enum class install_state { download, installed, update };

// How the library's copy compares with the game as the server lists it. A pack without its record is what an
// interrupted install left behind, and is deleted.
install_state check_install(const app_folder& folder, const installed_game& listed);

// Ends in the library, whatever becomes of it. Does nothing while another download is under way.
void start_game_download(stage& stage, app_state& app, const installed_game& listed);

}  // namespace brackwind
