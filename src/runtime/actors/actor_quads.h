// The picture of the actors: one batch of quads, kind after kind.
#pragma once

#include "platform/graphics/mesh.h"
#include "runtime/actors/world.h"

namespace brackwind {

quad_list fps_dynamic_draw(const world& world, point eye);

}  // namespace brackwind
