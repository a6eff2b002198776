// The player's frame: his timers, and his step from the head bob to his death.
#pragma once

#include "runtime/actors/world.h"

namespace brackwind {

void run_player_timers(world& world);
void step_player(world& world, const input_frame& input, steering_by steering);

}  // namespace brackwind
