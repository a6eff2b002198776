// The pictures that a level run lays over its view: the walking stick and the torch.
#pragma once

#include "platform/graphics/painter.h"

namespace brackwind {

// In the run's space.
void draw_stick(painter& paint, point centre, float opacity);

// Darkness with a beam in its middle, to be stretched over the view. The size is 0, 1 or 2; any other gives
// the nearest.
texture make_torch_image(int size);

}  // namespace brackwind
