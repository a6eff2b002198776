// The blocks that change: doors and destroyable walls. All others do no work of their own.
#pragma once

#include "runtime/actors/world.h"

namespace brackwind {

// The direction along which a door or a destroyable wall runs.
double leaf_direction(object_class kind);

bool is_destroyable(const actor& any);

// Whether the door opens to a player who holds the game's keys.
bool opens_for(const door& shut, const game_run_state& game);
void start_opening(world& world, door& shut);

// A bullet or grenade of the player has struck the block.
void wear_down(world& world, block& struck, int damage);

void step_doors(world& world);
void step_destroyables(world& world);

}  // namespace brackwind
