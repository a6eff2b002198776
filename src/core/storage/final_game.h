// The final game: the open project packed from its folder, once its details and lists are saved there, and
// installed into the library under its folder's name, with the user as its developer.
#pragma once

#include "core/project/project_store.h"
#include "core/storage/app_folder.h"

namespace brackwind {

outcome make_final_game(const app_folder& app, const project_store& store);

}  // namespace brackwind
