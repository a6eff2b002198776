// The places of cells that stand in rows.
#pragma once

#include "platform/base/geometry.h"

namespace brackwind {

struct grid_layout {
    point first;
    point pitch;
    int columns;
    point cell_size;

    constexpr rect cell(int number) const {
        const int row = number / columns;
        return {first.x + pitch.x * (number % columns), first.y + pitch.y * row, cell_size.x, cell_size.y};
    }
    // As the managers count it: a full last row is followed by an empty one.
    constexpr float content_height(int cells) const {
        const int rows = cells == 0 ? 0 : cells / columns + 1;
        return pitch.y * rows;
    }
};

}  // namespace brackwind
