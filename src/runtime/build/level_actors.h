// Makes the actors of a level's placed instances.
#pragma once

#include "core/project/project_store.h"
#include "runtime/actors/world.h"

namespace brackwind {

// The type of the level's player; of several placed ones the first counts. Null when it has none.
const object_record* player_type_of(const class_level& level);

// Also fills the game's weapon slots from the player type, when the level or the sentinel asks for it.
void create_level_objects_fps(world& world, const class_level& level, const project_store& store);

}  // namespace brackwind
