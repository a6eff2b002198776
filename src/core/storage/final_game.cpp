#include "core/storage/final_game.h"

#include "core/storage/installed_games.h"
#include "core/storage/project_files.h"
#include "core/storage/project_pack.h"
#include "core/storage/project_savers.h"
#include "platform/codecs/digest.h"

namespace brackwind {

outcome make_final_game(const app_folder& app, const project_store& store) {
    const class_project& project = *store.project;
    // The pack is made of the folder, which must first hold what the project does.
    if (outcome saved = save_lists(store); !saved) return saved;
    const auto pack = pack_folder(store.folder);
    if (!pack) return outcome::failed(project_pack_file(store).filename());
    outcome result = install_game(app, {project.title, project.filename, project.genre, md5_hex(*pack), "me"},
                                  *pack, read_file(store.folder / project_file::icon));
    // A pack that an interrupted publishing left beside the folder.
    result &= delete_file(project_pack_file(store));
    return result;
}

}  // namespace brackwind
