// Directions in the level plane: degrees, 0 along +x and 90 along -y, as the map shows them.
#pragma once

#include <cmath>
#include <numbers>

#include "platform/base/geometry.h"

namespace brackwind {

inline constexpr double radians_per_degree = std::numbers::pi / 180;

// A step of `length` along `direction`.
inline point step_along(double direction, double length = 1) {
    const double angle = direction * radians_per_degree;
    return {static_cast<float>(length * std::cos(angle)), static_cast<float>(-length * std::sin(angle))};
}

// The same direction, from 0 up to 360.
inline double normal_direction(double direction) {
    return direction - 360 * std::floor(direction / 360);
}

inline double direction_between(point from, point to) {
    // In double precision, so that the four main directions come out exact.
    return normal_direction(std::atan2(double{from.y} - to.y, double{to.x} - from.x) / radians_per_degree);
}

// A step of 1 along the axis that is nearest to `direction`. Halfway between two it takes the one of the
// larger angle.
inline point nearest_axis(double direction) {
    constexpr point steps[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    const double quarter_turns = std::floor((direction + 45) / 90);
    return steps[static_cast<int>(std::fmod(quarter_turns, 4) + 4) % 4];
}

// The shorter turn from one direction to another, from -180 to 180.
inline double turn_between(double from, double to) {
    return normal_direction(to - from + 180) - 180;
}

}  // namespace brackwind
