// What a view can show: nothing that lies wholly beyond one of the planes that bound it.
#pragma once

#include <array>

#include "platform/graphics/mesh.h"

namespace brackwind {

class view_volume {
public:
    // `transform` takes a mesh's own space into the view's clip space, column after column.
    explicit view_volume(const std::array<float, 16>& transform);

    // False only where no part of it could be drawn. Rounding errs towards true.
    bool may_show(const bounds3& box) const;

private:
    // Each holds a, b, c and d of a x + b y + c z + d >= 0 for the points inside.
    std::array<std::array<double, 4>, 6> planes_{};
};

}  // namespace brackwind
