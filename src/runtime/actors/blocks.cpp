/*
 * Changes doors and destroyable walls, and leaves a relic with its own serial where one goes. A
 * door is set going by start_opening and then moved by step_doors, frame by frame, until it has
 * travelled more than a segment. A wall only loses strength when it is struck; step_destroyables
 * finds it worn out and brings it down, so several hits before that step still destroy it once.
 */
#include "runtime/actors/blocks.h"

#include <cmath>

#include "platform/base/table.h"
#include "runtime/actors/switches.h"
#include "runtime/build/geometry.h"

namespace brackwind {
namespace {

using enum object_class;

void replace_by_relic(world& world, block& gone, int tile) {
    relic& left = world.relics.emplace_back();
    left.kind = gone.kind;
    left.serial = ++world.last_serial;
    left.position = gone.position;
    left.z = gone.z;
    left.tile = tile;
    remove_actor(gone);
}

void open_further(world& world, door& moving) {
    const point axis = moving.kind == class_fps_door_0 ? point{1, 0} : point{0, 1};
    moving.move_to(moving.position + axis * moving.slide_open_speed);
    moving.z += moving.up_open_speed;
    // The slide and the rise count together. A door that has gone exactly segment_size moves for
    // one more frame, since only a larger count ends the opening.
    moving.open_count += std::abs(moving.slide_open_speed + moving.up_open_speed);
    if (moving.open_count <= segment_size) return;
    moving.opening = false;
    remove_actor(moving.threshold);
    replace_by_relic(world, moving, moving.tile);
}

void destroy(world& world, destroyable& wall) {
    world.play(wall.destroy_sound);
    if (wall.destroyed_switch) turn_switch_on(world, *wall.destroyed_switch);
    world.add_score(wall.action_score);
    replace_by_relic(world, wall, wall.destroyed_tile);
}

}  // namespace

double leaf_direction(object_class kind) {
    return kind == class_fps_door_0 || kind == class_fps_destroyable_0 ? 0 : 90;
}

bool is_destroyable(const actor& any) {
    return any.kind == class_fps_destroyable_0 || any.kind == class_fps_destroyable_90;
}

bool opens_for(const door& shut, const game_run_state& game) {
    // The key matters only to a locked door, and a key number without a row counts as not held.
    const bool* const held = find_row(game.keys, shut.key);
    return !shut.locked || (held && *held);
}

void start_opening(world& world, door& shut) {
    shut.opening = true;
    world.play(shut.open_sound);
    // Without its sensor the door can't be found by touch again, so the opening isn't started
    // twice.
    remove_actor(shut.sensor);
    shut.threshold.kind = shut.kind;
    shut.threshold.position = shut.position;
    shut.threshold.shape = shut.shape;
    world.blocks.add(shut.threshold);
}

void wear_down(world& world, block& struck, int damage) {
    if (!is_destroyable(struck)) return;
    auto& wall = static_cast<destroyable&>(struck);
    world.play(wall.hit_sound);
    // Strength may fall below 0: a wall of 10 struck by 4 each time goes to 6, 2 and -2, and falls
    // after the third.
    wall.strength -= damage;
}

void step_doors(world& world) {
    for (door& each : world.doors) {
        if (each.opening) open_further(world, each);
    }
}

void step_destroyables(world& world) {
    for (destroyable& wall : world.destroyables) {
        if (!wall.removed && wall.active && wall.strength <= 0) destroy(world, wall);
    }
}

}  // namespace brackwind
