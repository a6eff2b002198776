// Which cells of the canvas are on show, how large, and where on the screen.
#pragma once

#include "core/state/sprite_editor_state.h"
#include "platform/base/geometry.h"

namespace brackwind {

// A new one shows the whole canvas.
class canvas_view {
public:
    static constexpr rect area{100, 100, 760, 540};
    static constexpr rect touch_area = rect::between(area.x, area.y, area.right(), area.bottom());

    float cell_size() const { return cell_size_; }
    cell_place offset() const { return offset_; }
    // The whole cells that fit across and down the area, whether or not the canvas has that many.
    int view_width() const { return static_cast<int>(area.w / cell_size_); }
    int view_height() const { return static_cast<int>(area.h / cell_size_); }
    cell_area visible_cells() const;

    // Beyond the canvas where the place is.
    cell_place cell_at(point place) const;
    rect place_of(cell_area cells) const;
    rect place_of(cell_place cell) const { return place_of(cell_area{cell.x, cell.y, cell.x, cell.y}); }

    // Each takes the pointer's movement in one frame, of which only the direction counts.
    void zoom(point movement);
    void scroll(point movement);
    // Back to the whole canvas at the size that a new screen shows it.
    void reset() { *this = {}; }

private:
    void keep_on_canvas();

    float cell_size_ = area.h / tile_size;
    cell_place offset_;
};

}  // namespace brackwind
