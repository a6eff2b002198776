// Switches, and the actors that listen to them.
#pragma once

#include "runtime/actors/world.h"

namespace brackwind {

// Records the switch as on and applies it to its listeners.
void turn_switch_on(world& world, int number);

}  // namespace brackwind
