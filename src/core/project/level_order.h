// The playing order of a project's levels.
#pragma once

#include "core/project/records.h"

namespace brackwind {

// Gives the user levels from list position `first` up to, but not including, `end` the index and name of
// their place.
void renumber_levels(record_list<class_level>& levels, int first, int end);

}  // namespace brackwind
