/*
 * Converts between places on the screen and cells of the canvas, and decides which cells are in
 * view. The size of a cell and the offset, which is the first visible cell, carry the whole state:
 * cell_at and place_of apply them in opposite directions. Zooming and scrolling change them, and
 * both end by bringing the offset back within bounds.
 */
#include "sprite_editor/canvas/canvas_view.h"

#include <algorithm>
#include <cmath>

namespace brackwind {
namespace {

constexpr float zooms_in_below = 60;
constexpr float zooms_out_above = 5;

// The canvas follows the finger, so the offset runs against it.
int step_against(float movement) {
    // The comparisons count as 0 or 1, so a movement of 5 gives -1, one of -5 gives 1, and the
    // distance has no effect.
    return (movement < 0) - (movement > 0);
}

}  // namespace

cell_area canvas_view::visible_cells() const {
    return {offset_.x, offset_.y, offset_.x + std::min(view_width(), tile_size) - 1,
            offset_.y + std::min(view_height(), tile_size) - 1};
}

cell_place canvas_view::cell_at(point place) const {
    // Rounding down matters left of and above the area: -0.5 becomes cell -1, where a plain cast
    // would give cell 0.
    const auto cells = [&](float length) { return static_cast<int>(std::floor(length / cell_size_)); };
    return offset_ + cell_place{cells(place.x - area.x), cells(place.y - area.y)};
}

rect canvas_view::place_of(cell_area cells) const {
    const auto length = [&](int count) { return static_cast<float>(count) * cell_size_; };
    // The right and bottom cells belong to the area, hence the added 1.
    return {area.x + length(cells.left - offset_.x), area.y + length(cells.top - offset_.y),
            length(cells.right - cells.left + 1), length(cells.bottom - cells.top + 1)};
}

void canvas_view::zoom(point movement) {
    if ((movement.x > 0 || movement.y > 0) && cell_size_ < zooms_in_below) ++cell_size_;
    if ((movement.x < 0 || movement.y < 0) && cell_size_ > zooms_out_above) --cell_size_;
    keep_on_canvas();
}

void canvas_view::scroll(point movement) {
    offset_ = offset_ + cell_place{step_against(movement.x), step_against(movement.y)};
    keep_on_canvas();
}

void canvas_view::keep_on_canvas() {
    // The outer max has the last word when the view is larger than the canvas: 16 cells in a view
    // of 20 give -4, and the offset becomes 0.
    offset_ = {std::max(0, std::min(offset_.x, tile_size - view_width())),
               std::max(0, std::min(offset_.y, tile_size - view_height()))};
}

}  // namespace brackwind
