// The sky of a level: a gradient on an open cylinder that travels with the eye.
#pragma once

#include "platform/graphics/mesh.h"
#include "platform/graphics/texture.h"

namespace brackwind {

mesh make_sky_model();
texture make_sky_texture(color top, color bottom);

}  // namespace brackwind
