// A project that has one of everything, and in whose levels all of it happens within a few frames.
#pragma once

#include "core/project/project_store.h"
#include "core/storage/app_folder.h"

namespace brackwind {

// Creates and saves it, and leaves it open in `store`. Throws when it cannot be written.
void furnish_project(const app_folder& app, project_store& store);

}  // namespace brackwind
