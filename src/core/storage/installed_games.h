// The games of the library: for each a record, a pack, an icon and the files of its progress, all in `Games`.
#pragma once

#include "core/project/project_store.h"
#include "core/storage/app_folder.h"

namespace brackwind {

struct installed_game_files {
    installed_game_files(const app_folder& app, const plain_file_name& game_id);

    path record;
    path pack;
    path icon;
    path progress;
    path carried_state;
};

struct installed_game {
    std::string title;
    plain_file_name id;  // the server's game number, or the folder name of the user's own project
    std::string genre;
    std::string md5;  // of the pack
    std::string developer;
};

// Nothing when the file is missing or its id is no plain file name.
std::optional<installed_game> read_installed_game(const path& record_file);
std::vector<installed_game> list_installed_games(const app_folder& app);

// Bytes that are no picture never take the place of an icon that is there; that is no failure.
outcome save_icon(const path& file, std::string_view bytes);

// The record is written last. Without `icon` the icon file stays as it is, and progress is always kept.
outcome install_game(const app_folder& app, const installed_game& game, std::string_view pack,
                     const std::optional<std::string>& icon);
outcome uninstall_game(const app_folder& app, const plain_file_name& game_id);

}  // namespace brackwind
