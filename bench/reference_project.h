// The project on which everything is measured.
#pragma once

#include "core/project/project_store.h"
#include "core/storage/app_folder.h"

namespace brackwind {

inline constexpr int reference_segments = 2000;
inline constexpr int reference_enemies = 100;

// The ground, `districts` times 2,000 segments, 100 pickups and decorations, and 100 enemies in sight of an
// armed player.
class_level& add_reference_level(project_store& store, int districts = 1);

// Saves a project of that many reference levels, with a song and a model for their editors to show.
void write_reference_project(const app_folder& folder, int levels);

}  // namespace brackwind
