// Points taken as ways from the origin.
#pragma once

#include <cmath>

#include "platform/base/geometry.h"

namespace brackwind {

constexpr float dot(point a, point b) {
    return a.x * b.x + a.y * b.y;
}

inline float length(point way) {
    return std::sqrt(dot(way, way));
}

}  // namespace brackwind
