// Which static segment the 3D edit mode shows under a finger.
#pragma once

#include "core/project/records.h"
#include "platform/graphics/scene.h"

namespace brackwind {

// The nearest one, on any layer, that a level `view` filling `port` shows in the pixel `place`. Transparent
// parts of a tile count like the rest.
class_instance* pick_segment(class_level& level, const camera& view, rect port, point place);

}  // namespace brackwind
