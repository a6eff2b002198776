// What the sprite editor keeps while other screens are on show. None of it is saved.
#pragma once

#include <array>
#include <optional>

#include "platform/base/color.h"
#include "platform/images/tile_sheet.h"

namespace brackwind {

inline constexpr int last_cell = tile_size - 1;

// A column and a row, on the canvas or beyond it.
struct cell_place {
    int x = 0;
    int y = 0;

    constexpr bool on_canvas() const { return x >= 0 && y >= 0 && x <= last_cell && y <= last_cell; }

    friend constexpr cell_place operator+(cell_place a, cell_place b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr bool operator==(cell_place, cell_place) = default;
};

// All four edges belong to it.
struct cell_area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    template <class function>
    void for_each(function visit) const {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) visit(cell_place{x, y});
        }
    }

    friend constexpr bool operator==(cell_area, cell_area) = default;
};

inline constexpr cell_area whole_canvas{0, 0, last_cell, last_cell};

// An opaque colour, or nothing for a transparent cell.
using canvas_cell = std::optional<color>;

class canvas_cells {
public:
    // Beyond the canvas, cells read as transparent and writes are dropped.
    canvas_cell at(cell_place place) const {
        return place.on_canvas() ? rows_[place.y][place.x] : canvas_cell();
    }
    void set(cell_place place, canvas_cell value) {
        if (place.on_canvas()) rows_[place.y][place.x] = value;
    }

    friend bool operator==(const canvas_cells&, const canvas_cells&) = default;

private:
    std::array<std::array<canvas_cell, tile_size>, tile_size> rows_{};
};

struct sprite_editor_state {
    canvas_cells sprite_editor_texture_data;
    canvas_cells sprite_editor_area_data;  // the clipboard: copied cells stand at their own places
    cell_area sprite_editor_area;          // the selection
    cell_place sprite_editor_area_paste;   // how far a paste moves the clipboard's cells
    canvas_cell sprite_editor_color = white;
    bool sprite_editor_pixel_view = false;
    bool sprite_editor_mirror_x = false;
    bool sprite_editor_mirror_y = false;
    int sprite_editor_show_mini = 3;
    bool sprite_editor_refresh_surface = false;
};

}  // namespace brackwind
