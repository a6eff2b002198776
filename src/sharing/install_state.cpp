/*
 * Judges a game by its files: without both pack and record it is a download, and after that the
 * md5 in the record decides whether it is current.
 */
#include "sharing/install_state.h"

namespace brackwind {

void remove_unrecorded_pack(const app_folder& folder, const plain_file_name& game_id) {
    const installed_game_files files(folder, game_id);
    if (!file_exists(files.pack) || file_exists(files.record)) return;
    // Should it stay, the download replaces it.
    (void)delete_file(files.pack);
}

install_state install_state_of(const app_folder& folder, const installed_game& listed) {
    const installed_game_files files(folder, listed.id);
    if (!file_exists(files.pack) || !file_exists(files.record)) return install_state::download;
    const auto installed = read_installed_game(files.record);
    // A record that cannot be read counts as an update, so the game can be fetched again.
    return installed && installed->md5 == listed.md5 ? install_state::installed : install_state::update;
}

}  // namespace brackwind
