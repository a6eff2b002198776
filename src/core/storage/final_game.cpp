/*
 * Packs the open project and installs the result in the game library, or stops with the packing's
 * own failure.
 */
#include "core/storage/final_game.h"

#include "core/storage/installed_games.h"
#include "core/storage/project_files.h"
#include "core/storage/project_pack.h"
#include "platform/codecs/digest.h"

namespace brackwind {

outcome make_final_game(const app_folder& app, const project_store& store) {
    const class_project& project = *store.project;
    const auto [made, pack] = pack_project(store);
    if (!made) return made;
    // The folder's name is the game id, so making the game again replaces the installed one.
    outcome result = install_game(app, {project.title, project.filename, project.genre, md5_hex(pack), "me"},
                                  pack, read_file(store.folder / project_file::icon));
    // A pack that an interrupted publishing left beside the folder.
    result &= delete_file(project_pack_file(store));
    return result;
}

}  // namespace brackwind
