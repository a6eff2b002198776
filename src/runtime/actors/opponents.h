// How enemies and monsters look, decide, move, attack and are hurt.
#pragma once

#include "runtime/actors/world.h"

namespace brackwind {

void step_opponents(world& world);

// By a bullet or an explosion.
void hit_opponent(world& world, opponent& victim, int damage);

}  // namespace brackwind
