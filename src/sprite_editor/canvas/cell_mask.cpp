/*
 * Builds sets of canvas cells, one bit to a cell, from lines, rectangles and ellipses. The shapes
 * are worked out in whole cells and may run past the canvas; each cell goes through the private
 * `add` for a single place, which drops those outside. Mirroring makes a new mask and leaves the
 * old one as it was.
 */
#include "sprite_editor/canvas/cell_mask.h"

#include <algorithm>
#include <cstdlib>

namespace brackwind {
namespace {

// One region of the midpoint ellipse: from the end of the radius `height`, along the radius `width`, until
// the outline turns steeper than a diagonal.
template <class function>
void walk_ellipse_region(int width, int height, function visit) {
    const int width2 = width * width;
    const int height2 = height * height;
    int up = height;
    int error = 2 * height2 + width2 * (1 - 2 * height);
    for (int along = 0; height2 * along <= width2 * up; ++along) {
        visit(along, up);
        // From 0 up, the error says that the next column lies one row lower. Its update reads `up`
        // before the decrement, so the two lines can't change places. With both radii 2 the walk
        // visits (0, 2) and (1, 2).
        if (error >= 0) {
            error += 4 * width2 * (1 - up);
            --up;
        }
        error += height2 * (4 * along + 6);
    }
}

}  // namespace

void cell_mask::add(cell_place place) {
    // The test must come first: x = tile_size in row 0 would get the index of the first cell in
    // row 1.
    if (place.on_canvas()) cells_.set(index_of(place));
}

void cell_mask::add(cell_area area) {
    const cell_area inside{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, last_cell),
                           std::min(area.bottom, last_cell)};
    inside.for_each([&](cell_place place) { add(place); });
}

cell_mask cell_mask::line(cell_place from, cell_place to) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const cell_place step_x{to.x >= from.x ? 1 : -1, 0};
    const cell_place step_y{0, to.y >= from.y ? 1 : -1};
    const int major = std::max(dx, dy);
    const int minor = std::min(dx, dy);

    cell_mask made;
    cell_place place = from;
    // Starting at half of `major` centres the sideways steps. From (0, 0) to (4, 2) the cells are
    // (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2). When both ends are the same, the loop runs once
    // and adds that one cell.
    int error = major / 2;
    for (int n = 0; n <= major; ++n) {
        made.add(place);
        error += minor;
        if (error >= major) {
            error -= major;
            place = place + (dx >= dy ? step_y : step_x);
        }
        place = place + (dx >= dy ? step_x : step_y);
    }
    return made;
}

cell_mask cell_mask::rectangle(cell_place corner, cell_place opposite) {
    cell_mask made;
    made.add(cell_area{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y),
                       std::max(corner.x, opposite.x), std::max(corner.y, opposite.y)});
    return made;
}

cell_mask cell_mask::ellipse(cell_place centre, int radius_x, int radius_y) {
    cell_mask made;
    if (radius_x <= 0 || radius_y <= 0) return made;
    const auto add_spans = [&](int x, int y) {
        for (const int row : {centre.y + y, centre.y - y})
            made.add(cell_area{centre.x - x, row, centre.x + x, row});
    };
    walk_ellipse_region(radius_x, radius_y, add_spans);
    // The first walk stops at the diagonal, so the rows nearer the centre come from a second one
    // with the axes swapped.
    walk_ellipse_region(radius_y, radius_x, [&](int y, int x) { add_spans(x, y); });
    return made;
}

cell_mask cell_mask::with_symmetry(bool mirror_x, bool mirror_y) const {
    cell_mask made;
    for_each([&](cell_place place) {
        // Without a mirror the list holds the same number twice, which only sets the same bit
        // again.
        for (const int x : {place.x, mirror_x ? last_cell - place.x : place.x}) {
            for (const int y : {place.y, mirror_y ? last_cell - place.y : place.y})
                made.add(cell_place{x, y});
        }
    });
    return made;
}

}  // namespace brackwind
