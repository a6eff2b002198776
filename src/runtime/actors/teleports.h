// Where teleport starts send those who touch them.
#pragma once

#include "runtime/actors/world.h"

namespace brackwind {

// Puts the player at the last end of the start's gate, if it has one.
void teleport_player(world& world, const item& start);

// Where a traveller is sent that touches a start at the end of `path`, or has passed right through one.
std::optional<point> teleport_destination(world& world, traveller kind, const sweep& path);

}  // namespace brackwind
