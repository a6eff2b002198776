#include "platform/graphics/view_volume.h"

#include <cmath>

namespace brackwind {

// A point lies inside while -w <= x, y, z <= w in clip space; each bound is a plane in the mesh's space.
view_volume::view_volume(const std::array<float, 16>& transform) {
    const auto row = [&](int number, int column) { return double{transform[4 * column + number]}; };
    for (int axis = 0; axis < 3; ++axis) {
        for (const int side : {1, -1}) {
            auto& plane = planes_[2 * axis + (side < 0)];
            for (int column = 0; column < 4; ++column)
                plane[column] = row(3, column) + side * row(axis, column);
        }
    }
}

bool view_volume::may_show(const bounds3& box) const {
    if (box.empty()) return false;
    // The graphics processor works in single precision; this allows for many times its rounding.
    constexpr double slack = 1e-5;
    for (const auto& [a, b, c, d] : planes_) {
        // The corner that lies farthest inside.
        const double x = a >= 0 ? box.high.x : box.low.x;
        const double y = b >= 0 ? box.high.y : box.low.y;
        const double z = c >= 0 ? box.high.z : box.low.z;
        const double size = std::abs(a * x) + std::abs(b * y) + std::abs(c * z) + std::abs(d);
        if (a * x + b * y + c * z + d < -slack * size) return false;
    }
    return true;
}

}  // namespace brackwind
