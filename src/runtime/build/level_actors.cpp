/*
 * Walks through a level's instances in order and makes an actor in the world for each one that
 * needs one. build_actor picks the builder by class; the builder stores the actor in its list,
 * sets its kind and place, reads its properties, and enters it in the indexes through which others
 * find it, such as blocks, touchables or bodies. Indexes, listeners and door sensors hold plain
 * pointers to the actors, so an actor must not move in memory once it is built.
 */
#include "runtime/build/level_actors.h"

#include <cmath>

#include "runtime/actors/blocks.h"
#include "runtime/actors/weapons.h"
#include "runtime/build/actor_records.h"
#include "runtime/build/directions.h"
#include "runtime/build/geometry.h"
#include "runtime/build/level_mesh.h"
#include "runtime/build/level_view.h"

namespace brackwind {
namespace {

using enum object_class;

// A sensor reaches well to both sides of its door, but not through a wall that stands at the door's end.
constexpr float sensor_half_length = 14;
// Together with the length this makes a box of 28 by 24 units.
constexpr float sensor_half_depth = 12;

// A placed instance on its way to become an actor.
struct placement {
    const object_record& type;
    point3 place;

    // A missing property falls back to no_tile, which counts as having no tile.
    bool has_tile(std::string_view key = "main_sprite") const { return type.props.whole(key, no_tile) >= 0; }
};

// Comes first for every actor, since the readers of properties depend on `kind`. Serials rise in
// the order of building, and a door's sensor takes one of its own.
void set_place(world& world, actor& made, const placement& placed, outline shape) {
    made.kind = placed.type.kind;
    made.serial = ++world.last_serial;
    made.position = {placed.place.x, placed.place.y};
    made.z = placed.place.z;
    made.shape = shape;
}

void set_switch_handling(world& world, actor& made, const property_table& props) {
    read_switch_handling(made, props);
    // Only numbers above 0 are listened to, so 0 or less leaves the actor out. Several actors may
    // share a number.
    if (const int listener = props.whole("listener"); listener > 0)
        world.listeners[listener].push_back(&made);
}

// Shape and height are complete before the block enters the index.
void set_block(world& world, block& made, const placement& placed, outline shape, float height) {
    set_place(world, made, placed, shape);
    made.height = height;
    world.blocks.add(made);
}

void set_leaf(world& world, block& made, const placement& placed) {
    // Half a segment to each side of the centre: direction 0 gives the end (16, 0), direction 90
    // gives (0, -16).
    const point end = step_along(leaf_direction(placed.type.kind), segment_size / 2);
    set_block(world, made, placed, outline::line(end, wall_thickness), segment_size);
}

outline outline_of(const segment_shape& shape) {
    if (shape.form == segment_form::wall) return outline::line(shape.wall_end, wall_thickness);
    if (shape.form == segment_form::column) return outline::circle(shape.half_size);
    // Cubes and boxes end up here; floors are turned away before by build_segment.
    return outline::box({shape.half_size, shape.half_size});
}

void build_segment(world& world, const placement& placed, const segment_shape& shape) {
    // A segment on another layer is still drawn with the level mesh, but it blocks nothing.
    if (shape.form == segment_form::floor || placed.place.z != 0) return;
    set_block(world, world.segments.emplace_back(), placed, outline_of(shape), shape.height);
}

void build_model(world& world, const placement& placed, const class_model* model) {
    if (!model) return;
    // A negative size counts by its amount: a width of -20 gives a half size of 10.
    const point half_size{std::abs(level_units(model->cw / 2)), std::abs(level_units(model->cl / 2))};
    set_block(world, world.models.emplace_back(), placed, outline::box(half_size), level_units(model->ch));
}

void build_door(world& world, const placement& placed) {
    if (!placed.has_tile() || placed.place.z != 0) return;
    door& made = world.doors.emplace_back();
    set_leaf(world, made, placed);
    read_door(made, placed.type.props);

    // Half a leaf is 16 long, so the sensor ends 2 units short of either end. The two sides change
    // places for the door that stands across.
    const point reach = made.kind == class_fps_door_0 ? point{sensor_half_length, sensor_half_depth}
                                                      : point{sensor_half_depth, sensor_half_length};
    set_place(world, made.sensor, placed, outline::box(reach));
    made.sensor.parent = &made;
    world.touchables.add(made.sensor);
}

void build_destroyable(world& world, const placement& placed) {
    if (!placed.has_tile()) return;
    destroyable& made = world.destroyables.emplace_back();
    set_leaf(world, made, placed);
    read_destroyable(made, placed.type.props);
    set_switch_handling(world, made, placed.type.props);
}

void build_item(world& world, const placement& placed) {
    const object_class kind = placed.type.kind;
    // A level end works without a tile, while a switch needs one for each of its two states.
    if (kind != class_fps_levelend && !placed.has_tile()) return;
    if (kind == class_fps_switch && !placed.has_tile("main_sprite2")) return;
    item& made = world.items.emplace_back();
    set_place(world, made, placed, outline::circle(item_radius));
    read_item(made, placed.type.props);
    set_switch_handling(world, made, placed.type.props);

    switch (kind) {
    case class_fps_design: break;
    case class_fps_teleport_start: world.teleport_starts.add(made); break;
    case class_fps_teleport_end:
        // The gate is known only after read_item has run. Ends with the same gate gather in one
        // list.
        world.teleport_ends[made.as<item::teleport_end>().gate].push_back(&made);
        break;
    default: world.touchables.add(made);
    }
}

void build_opponent(world& world, const placement& placed) {
    opponent& made = world.opponents.emplace_back();
    set_place(world, made, placed, outline::circle(body_radius));
    read_opponent(made, placed.type.props);
    set_switch_handling(world, made, placed.type.props);
    // Known only once the properties are read. An opponent that starts dead stays in the list but
    // never becomes a body.
    if (made.alive()) world.bodies.add(made);
}

void load_weapon_slots(game_run_state& game, const property_table& props, bool remove_weapons) {
    // Decided once, before the loop: the first pass overwrites slot 0, and a test made inside
    // would no longer see the -1 for the slots after it. When not anew, weapons and ammunition
    // carry over from the level before.
    const bool anew = remove_weapons || game.weapons[0].enabled == -1;
    for (int number = 0; number < weapon_slot_count; ++number) {
        weapon_slot& slot = game.weapons[number];
        if (anew) {
            slot.enabled = props.whole(weapon_key(number, "enabled"));
            slot.ammo = props.whole(weapon_key(number, "ammo"));
        }
        if (number >= firearm_slot_count) continue;
        // Read for every level, even when the ammunition carries over, and before the clip is
        // filled.
        slot.capacity = props.whole(weapon_key(number, "capacity"));
        if (anew) {
            slot.ammo_loaded = 0;
            fill_clip(slot);
        }
    }
}

void build_player(world& world, const placement& placed, const class_level& level) {
    // Further placed players are ignored, which agrees with the choice of player_type_of.
    if (world.player) return;
    player& made = world.player.emplace();
    set_place(world, made, placed, outline::circle(body_radius));
    // Replaces the placed height, so a player starts at eye height on whatever layer it was put.
    made.z = eye_height;
    read_player(made, placed.type.props);
    load_weapon_slots(world.game, placed.type.props, level.props.flag("remove_weapons"));
    world.bodies.add(made);
}

void build_actor(world& world, const placement& placed, const class_level& level,
                 const project_store& store) {
    // Segments must be caught before the switch, whose default would turn them into items.
    if (const auto shape = segment_shape_of(placed.type.kind)) return build_segment(world, placed, *shape);
    switch (placed.type.kind) {
    case class_fps_player: return build_player(world, placed, level);
    case class_fps_model: return build_model(world, placed, model_of(placed.type, store));
    case class_fps_enemy:
    case class_fps_monster: return build_opponent(world, placed);
    case class_fps_door_0:
    case class_fps_door_90: return build_door(world, placed);
    case class_fps_destroyable_0:
    case class_fps_destroyable_90: return build_destroyable(world, placed);
    default: return build_item(world, placed);
    }
}

}  // namespace

// The pointer belongs to the level's instance and is good only while that instance keeps its type.
const object_record* player_type_of(const class_level& level) {
    for (const class_instance& placed : level.instances) {
        if (placed.object && placed.object->kind == class_fps_player) return placed.object.get();
    }
    return nullptr;
}

void create_level_objects_fps(world& world, const class_level& level, const project_store& store) {
    for (const class_instance& placed : level.instances) {
        if (placed.object) build_actor(world, {*placed.object, build_position(placed)}, level, store);
    }
}

}  // namespace brackwind
