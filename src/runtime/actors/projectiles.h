// Bullets, grenades and mines. Each is swept along its step and ends at the first thing that takes it, so
// that none can leap a wall and the blocks need not look out for them.
#pragma once

#include "runtime/actors/world.h"

namespace brackwind {

void launch(world& world, projectile made);

void run_projectile_timers(world& world);
void step_projectiles(world& world, std::vector<projectile>& projectiles);

}  // namespace brackwind
