// What grenades and mines turn into.
#pragma once

#include "runtime/actors/world.h"

namespace brackwind {

// Replaces a grenade or mine by its explosion.
void explode(world& world, projectile& explosive);

void step_explosions(world& world);

}  // namespace brackwind
