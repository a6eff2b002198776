// How keys and fingers walk and turn the player.
#pragma once

#include "runtime/actors/player.h"

namespace brackwind {

// Each turns the player and gives the step that he is to take.
point walk_by_keys(player& self, const input_frame& input);
point walk_by_touch(player& self, const input_frame& input);

}  // namespace brackwind
