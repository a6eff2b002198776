// What happens when the player touches another actor.
#pragma once

#include "runtime/actors/world.h"

namespace brackwind {

// Handles at most one actor of each kind. The player has come from `origin` in this frame.
void handle_contacts(world& world, point origin);

}  // namespace brackwind
