// For controls that are touched in the run's space, but drawn at the size of those on other screens.
#pragma once

#include "platform/base/geometry.h"

namespace brackwind {

// The place in the design space of an area of the run's space.
constexpr rect enlarged(rect area) {
    constexpr float scale = design_space.w / run_space.w;
    return {area.x * scale, area.y * scale, area.w * scale, area.h * scale};
}

}  // namespace brackwind
