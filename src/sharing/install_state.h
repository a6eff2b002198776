// How the library's copy of a public game compares with the game as the server lists it.
#pragma once

#include "core/storage/installed_games.h"

namespace brackwind {

enum class install_state { download, installed, update };

// A pack without its record is what an interrupted install left behind. It is deleted, so that the game is
// offered for download again.
void remove_unrecorded_pack(const app_folder& folder, const plain_file_name& game_id);

// Installed while the pack is there; an update when the record names another pack than the server's.
install_state install_state_of(const app_folder& folder, const installed_game& listed);

}  // namespace brackwind
