// The cell that stands for an object type, in the object manager and in the level editor's palette.
#pragma once

#include "core/ui/list_looks.h"

namespace brackwind {

struct object_cell_options {
    std::string name;
    float least_top;
    float lone_preview_scale;  // of the player and the segments, which show no tile
};

// The cell stands in place `number` of `tile_layout`, and shows from its second frame on.
list_entry& add_object_cell(drag_list& list, const project_store& store, const object_record& object,
                            int number, const object_cell_options& options, action on_tap);

}  // namespace brackwind
