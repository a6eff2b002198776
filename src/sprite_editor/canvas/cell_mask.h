// The cells that a stroke or a shape covers. A preview shows a mask and the release paints the same one.
#pragma once

#include <bitset>

#include "core/state/sprite_editor_state.h"

namespace brackwind {

class cell_mask {
public:
    // A shape may reach beyond the canvas; only its cells inside are kept.
    static cell_mask line(cell_place from, cell_place to);
    static cell_mask rectangle(cell_place corner, cell_place opposite);
    // Filled. Empty unless both radii are above 0.
    static cell_mask ellipse(cell_place centre, int radius_x, int radius_y);

    // With the mirror images across the vertical centre line, the horizontal one, or both.
    cell_mask with_symmetry(bool mirror_x, bool mirror_y) const;
    void add(const cell_mask& other) { cells_ |= other.cells_; }

    bool contains(cell_place place) const { return place.on_canvas() && cells_[index_of(place)]; }
    template <class function>
    void for_each(function visit) const {
        whole_canvas.for_each([&](cell_place place) {
            if (contains(place)) visit(place);
        });
    }

private:
    static int index_of(cell_place place) { return place.y * tile_size + place.x; }
    void add(cell_place place);
    void add(cell_area area);

    std::bitset<std::size_t{tile_size} * tile_size> cells_;
};

}  // namespace brackwind
