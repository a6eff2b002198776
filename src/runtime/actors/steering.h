// How an opponent finds its way round the blocks between it and the player.
#pragma once

#include "runtime/actors/world.h"

namespace brackwind {

// The direction of the walker's next step: its heading while that way is free.
double steer(const world& world, opponent& walker, point goal);

}  // namespace brackwind
