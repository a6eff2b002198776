// What the sprite editor keeps while other screens are on show. None of it is saved.
#pragma once

#include <array>
#include <optional>

#include "platform/base/color.h"
#include "platform/images/tile_sheet.h"

namespace brackwind {

// An opaque colour, or nothing for a transparent cell.
using canvas_cell = std::optional<color>;
// Rows of cells.
using canvas_cells = std::array<std::array<canvas_cell, tile_size>, tile_size>;

struct sprite_editor_state {
    canvas_cells sprite_editor_texture_data{};
    canvas_cells sprite_editor_area_data{};  // the clipboard
    int sprite_editor_area_left = 0;
    int sprite_editor_area_top = 0;
    int sprite_editor_area_right = 0;
    int sprite_editor_area_bottom = 0;
    int sprite_editor_area_paste_x = 0;
    int sprite_editor_area_paste_y = 0;
    canvas_cell sprite_editor_color = white;
    bool sprite_editor_pixel_view = false;
    bool sprite_editor_mirror_x = false;
    bool sprite_editor_mirror_y = false;
    color color_editor_color = black;
    color color_editor_working_color = black;
};

}  // namespace brackwind
