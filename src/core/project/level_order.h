// The playing order of a project's levels.
#pragma once

#include "core/project/project_store.h"

namespace brackwind {

// Gives the user levels from list position `first` up to, but not including, `end` the index and name of
// their place.
void renumber_levels(record_list<class_level>& levels, int first, int end);

// Whether the list begins with the four system levels, without which a game cannot be played.
bool holds_system_levels(const record_list<class_level>& levels);

enum class level_move { earlier = -1, later = 1 };

// Only user levels change places, and only with each other.
bool can_move_level(const record_list<class_level>& levels, int position, level_move way);
// Swaps the level with its neighbour where it can. Both keep their shown names.
void move_level(record_list<class_level>& levels, int position, level_move way);

// The copy, with all the placed instances, follows its source in the playing order.
class_level& clone_level(project_store& store, const class_level& source);

}  // namespace brackwind
