/*
 * Holds one constant table with a row for each object class and answers three questions from it:
 * all rows, the row of a class, and the class of a type key. Rows are handed out as views and
 * references, never as copies, and stay valid as long as the program runs. The look-up by class
 * computes the row's place from the enum value, which works only while table and enum keep the
 * same order. The look-up by key compares row after row and is the only one that can report that
 * nothing was found.
 */
#include "core/project/catalogue.h"

namespace brackwind {
namespace {

using enum object_class;

// The rows must follow object_class one for one, without a gap, because catalogue_entry_of counts
// from the first row. A class put into the middle of the enum needs its row at the same place
// here, or all later classes get a wrong row. The static rows run from the floor to the mini box.
// With a depth of 0 the floor lies under everything else in the level editor, while a player at 18
// is drawn over a weapon at 5.
constexpr catalogue_entry entries[] = {
    {class_fps_player, "fps_player", "PLAYER", preview::player, false, 18, "This object is a player."},
    {class_fps_design, "fps_design", "DESIGN", preview::design, false, 15, "This object is a design item."},
    {class_fps_weapon, "fps_weapon", "WEAPON", preview::weapon, false, 5,
     "This object is a pickable weapon."},
    {class_fps_ammo, "fps_ammo", "AMMO", preview::ammo, false, 5, "This object is a pickable ammo."},
    {class_fps_medkit, "fps_medkit", "MEDKIT", preview::medkit, false, 5,
     "This object is a pickable medkit."},
    {class_fps_key, "fps_key", "KEY", preview::key, false, 5, "This object is a key for opening doors."},
    {class_fps_collectable, "fps_collectable", "COLLECTABLE", preview::collectable, false, 10,
     "This object is a collectable item."},
    {class_fps_levelend, "fps_levelend", "LEVEL END", preview::level_end, false, 5,
     "This object is an end point.#Level ends when the player touches this point."},
    {class_fps_teleport_start, "fps_teleport_start", "TELEPORT START", preview::teleport_start, false, 5,
     "This object is the start point (departure) of the teleporting."},
    {class_fps_teleport_end, "fps_teleport_end", "TELEPORT END", preview::teleport_end, false, 5,
     "This object is the end point (destination) of the teleporting."},
    {class_fps_switch, "fps_switch", "SWITCH", preview::lever, false, 5, "This object is a switch."},
    {class_fps_enemy, "fps_enemy", "ENEMY", preview::enemy, false, 18,
     "This object is an enemy, who attacks the player."},
    {class_fps_monster, "fps_monster", "MONSTER", preview::monster, false, 18,
     "This object is a monster, who attacks the player."},
    {class_fps_floor, "fps_floor", "FLOOR", preview::floor, true, 0, "This object is a floor segment."},
    {class_fps_wall_0, "fps_wall_0", "WALL 0", preview::wall_0, true, 32,
     "This object is a horizontal wall segment."},
    {class_fps_wall_45, "fps_wall_45", "WALL 45", preview::wall_45, true, 32,
     "This object is a diagonal wall segment."},
    {class_fps_wall_90, "fps_wall_90", "WALL 90", preview::wall_90, true, 32,
     "This object is a vertical wall segment."},
    {class_fps_wall_135, "fps_wall_135", "WALL 135", preview::wall_135, true, 32,
     "This object is a mirrored diagonal wall segment."},
    {class_fps_cube_full, "fps_cube_full", "CUBE FULL", preview::cube_full, true, 32,
     "This object is a full cube shaped block segment."},
    {class_fps_cube_half, "fps_cube_half", "CUBE HALF", preview::cube_half, true, 32,
     "This object is a half cube shaped block segment."},
    {class_fps_cube_mini, "fps_cube_mini", "CUBE MINI", preview::cube_mini, true, 32,
     "This object is a quarter cube shaped block segment."},
    {class_fps_column_full, "fps_column_full", "COLUMN FULL", preview::column_full, true, 32,
     "This object is a column shaped block segment."},
    {class_fps_column_half, "fps_column_half", "COLUMN HALF", preview::column_half, true, 32,
     "This object is a half sized column shaped block segment."},
    {class_fps_column_mini, "fps_column_mini", "COLUMN MINI", preview::column_mini, true, 32,
     "This object is a quarter sized column shaped block segment."},
    {class_fps_box_full, "fps_box_full", "BOX FULL", preview::box_full, true, 32,
     "This object is a box shaped block segment."},
    {class_fps_box_half, "fps_box_half", "BOX HALF", preview::box_half, true, 32,
     "This object is a half sized box shaped block segment."},
    {class_fps_box_mini, "fps_box_mini", "BOX MINI", preview::box_mini, true, 32,
     "This object is a quarter sized box shaped block segment."},
    {class_fps_door_0, "fps_door_0", "DOOR 0", preview::door_0, false, 32,
     "This object is a horizontal door."},
    {class_fps_door_90, "fps_door_90", "DOOR 90", preview::door_90, false, 32,
     "This object is a vertical door."},
    {class_fps_destroyable_0, "fps_destroyable_0", "DESTROYABLE 0", preview::destroyable_0, false, 32,
     "This object is a horizontal destroyable wall."},
    {class_fps_destroyable_90, "fps_destroyable_90", "DESTROYABLE 90", preview::destroyable_90, false, 32,
     "This object is a vertical destroyable wall."},
    {class_fps_model, "fps_model", "3D MODEL", preview::model, false, 32, "This object is a 3d model."},
};

}  // namespace

// The span points at the table itself, so callers may keep it, and walking through it meets the
// classes in ascending number.
std::span<const catalogue_entry> catalogue() {
    return entries;
}

const catalogue_entry& catalogue_entry_of(object_class kind) {
    // The first class number is taken off to get the place in the table: class_fps_key is 17 and
    // class_fps_player is 12, so the key is found at place 5. There is no range check, so a number
    // read from elsewhere must be known to be a class before it is cast and passed in.
    return entries[static_cast<int>(kind) - static_cast<int>(entries[0].kind)];
}

// Goes from the type key back to the class. The comparison is exact, so "fps_key" is found, but
// the caption "KEY" is not.
std::optional<object_class> get_create_object_type(std::string_view type_key) {
    for (const catalogue_entry& entry : entries) {
        if (entry.type == type_key) return entry.kind;
    }
    // An unknown or empty key ends here, since no row has an empty one; callers must test the
    // result before using it.
    return std::nullopt;
}

}  // namespace brackwind
