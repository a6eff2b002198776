// The projects on the device: listing, creating, opening, renaming and deleting them.
#pragma once

#include "core/project/project_store.h"
#include "core/storage/app_folder.h"

namespace brackwind {

struct project_descriptor {
    plain_file_name file;  // its own name in `Projects`
    std::string title;
    plain_file_name filename;  // of the project folder
    std::string genre;
};

// A descriptor that names no usable folder is left out.
std::vector<project_descriptor> list_projects(const app_folder& app);

// Makes a project of the store's `create_project_name`, `texture_set` and `game_genre`, and leaves it open.
// When a file cannot be written, the project is whole in memory all the same.
outcome create_project(const app_folder& app, project_store& store);
// Writes the whole project again for as long as its creation has not succeeded. No editor saves the
// descriptor, the details or the palette, so without this the work could never be opened again.
outcome finish_creation(project_store& store);
// Expects a store that holds no project.
void open_project(const app_folder& app, const project_descriptor& descriptor, project_store& store,
                  std::optional<object_class>& create_object_type);
// Also gives the title screen its new text.
outcome rename_project(project_store& store, const std::string& title);
// The folder itself stays, empty.
outcome delete_project(const app_folder& app, const project_descriptor& descriptor);

}  // namespace brackwind
