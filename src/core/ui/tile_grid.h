// The 255 tiles of the texture sheet in a scrolling grid, for every screen on which one is picked.
#pragma once

#include "core/ui/list_looks.h"

namespace brackwind {

struct tile_grid_options {
    std::string list_name;
    std::string button_name;
    float* memory = nullptr;
    int marked_tile = no_tile;
    float lowest_offset = list_height - tile_layout.content_height(editable_tile_count);
    float least_top = least_row_top;
};

drag_list& add_tile_grid(stage& stage, app_state& app, const tile_grid_options& options,
                         const std::function<void(int tile)>& on_pick);

}  // namespace brackwind
