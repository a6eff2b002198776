// The fixed set of object types from which every project's own are made.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "art/look/previews.h"

namespace brackwind {

enum class object_class {
    class_fps_player = 12,
    class_fps_design,
    class_fps_weapon,
    class_fps_ammo,
    class_fps_medkit,
    class_fps_key,
    class_fps_collectable,
    class_fps_levelend,
    class_fps_teleport_start,
    class_fps_teleport_end,
    class_fps_switch,
    class_fps_enemy,
    class_fps_monster,
    class_fps_floor,
    class_fps_wall_0,
    class_fps_wall_45,
    class_fps_wall_90,
    class_fps_wall_135,
    class_fps_cube_full,
    class_fps_cube_half,
    class_fps_cube_mini,
    class_fps_column_full,
    class_fps_column_half,
    class_fps_column_mini,
    class_fps_box_full,
    class_fps_box_half,
    class_fps_box_mini,
    class_fps_door_0,
    class_fps_door_90,
    class_fps_destroyable_0,
    class_fps_destroyable_90,
    class_fps_model,
};

struct catalogue_entry {
    object_class kind;
    std::string_view type;         // the type key
    std::string_view object_type;  // the caption
    preview preview_sprite;
    bool is_static;  // a segment of the level mesh
    int dep;         // in the level editor, a higher one is drawn over a lower one
    std::string_view info;

    // Placed instances of all other types stand on the ground layer.
    bool keeps_layer() const { return is_static || kind == object_class::class_fps_design; }
};

// In the order of the class numbers.
std::span<const catalogue_entry> catalogue();
const catalogue_entry& catalogue_entry_of(object_class kind);
std::optional<object_class> get_create_object_type(std::string_view type_key);

}  // namespace brackwind
