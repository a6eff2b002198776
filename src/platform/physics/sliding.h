// How a round body moves among others: it slides along what it meets, and pushes nothing.
#pragma once

#include "platform/physics/body_index.h"

namespace brackwind {

// Moves the circle `mover` by `way` as far as it gets. One that starts within something works its way out,
// also with no `way`. Returns whether it ends up clear of everything.
bool slide(body& mover, point way, const broad_phase& obstacles, const broad_phase& other_movers);

}  // namespace brackwind
