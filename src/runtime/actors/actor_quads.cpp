/*
 * Collects the billboards of a world's actors for one view, kind by kind in a fixed order. Each
 * add_ method filters one of the world's lists, works out foot, width and turn, and ends in add(),
 * which drops actors without a tile. Projectiles, explosions and items are turned or measured by
 * the player, so they are left out when there is none; doors, opponents and destroyables need only
 * the world and the eye.
 */
#include "runtime/actors/actor_quads.h"

#include "runtime/actors/blocks.h"
#include "runtime/build/directions.h"
#include "runtime/build/geometry.h"

namespace brackwind {
namespace {

using enum object_class;

constexpr float projectile_half_width = 4;
constexpr float bullet_height = 16;
constexpr float large_half_width = segment_size / 2;
// Degrees to either side of the player's direction, so the whole cone is 110 wide.
constexpr double decoration_cone = 55;
// A door that slides along its wall stands this far behind it, or the two would flicker.
constexpr float door_recess = 0.25f;

// Refers to the world without owning it, so it must not outlive it. Projectiles, explosions and
// items may be added only when the world has a player, whose position they read unchecked.
class actor_batch {
public:
    actor_batch(const world& world, point eye) : world_(world), eye_(eye) {}

    void add_projectiles(const std::vector<projectile>& projectiles, projectile_kind kind) {
        for (const projectile& each : projectiles) {
            if (each.kind != kind) continue;
            const float centre = kind == projectile_kind::fps_player_grenade ? each.z : bullet_height;
            // A bullet is centred at 16, so its foot is at 16 - 4 = 12; a grenade at height 30 has
            // its foot at 26. Mines lie on the floor.
            const float foot = kind == projectile_kind::fps_player_mine ? 0 : centre - projectile_half_width;
            add(each.position, foot, projectile_half_width, facing_player(each.position), each.tile);
        }
    }

    void add_explosions() {
        for (const fps_explosion& each : world_.explosions) {
            // An explosion that is not initialized is skipped before its `load` is followed for
            // the frames.
            if (!each.initialized()) continue;
            add(each.position, each.z - large_half_width, large_half_width, facing_player(each.position),
                each.load->frames[each.count / whole_frame]);
        }
    }

    void add_items(object_class kind) {
        for (const item& each : world_.items) {
            // The kind is tested before is_in_view, which reads the item as a decoration. Other
            // items are not limited by angle or distance.
            if (!is_shown(each, kind) || (kind == class_fps_design && !is_in_view(each))) continue;
            add(each.position, each.z, each.half_width,
                each.locked_turn().value_or(facing_player(each.position)), each.shown_tile());
        }
    }

    void add_opponents(object_class kind) {
        for (const opponent& each : world_.opponents) {
            // Opponents turn with their own heading, not towards the player, so they can be seen
            // from the side.
            if (is_shown(each, kind))
                add(each.position, each.z, large_half_width, 90 + each.heading, each.tile);
        }
    }

    void add_doors(object_class kind) {
        for (const door& each : world_.doors) {
            // Only an opening door is recessed; a closed one stays exactly in its place.
            if (is_shown(each, kind))
                add_leaf(each, each.opening ? recessed(each) : each.position, each.tile);
        }
        // Relics are matched by kind alone, and those of doors are recessed in any case.
        for (const relic& each : world_.relics) {
            if (each.kind == kind) add_leaf(each, recessed(each), each.tile);
        }
    }

    void add_destroyables(object_class kind) {
        for (const destroyable& each : world_.destroyables) {
            if (is_shown(each, kind)) add_leaf(each, each.position, each.tile);
        }
        // Unlike the relics of doors, these stay where they are.
        for (const relic& each : world_.relics) {
            if (each.kind == kind) add_leaf(each, each.position, each.tile);
        }
    }

    // Moves the list out, so it is called once, after everything has been added.
    quad_list take() { return std::move(quads_); }

private:
    static bool is_shown(const actor& each, object_class kind) {
        return each.kind == kind && each.visible && !each.removed;
    }

    bool is_in_view(const item& decoration) const {
        const player& viewer = *world_.player;
        const double off_centre =
            turn_between(viewer.direction, direction_between(viewer.position, decoration.position));
        // The gap is shortened by the body's radius: with a maxdist of 100, the decoration shows
        // while the gap is below 100 + body_radius.
        return std::abs(off_centre) < decoration_cone &&
               clearance_of(decoration, viewer.position).gap - body_radius <
                   decoration.as<item::decoration>().maxdist;
    }

    // A turn runs along the billboard's width, so 90 degrees are added to set it square to the
    // line to the player.
    double facing_player(point place) const { return 90 + direction_between(place, world_.player->position); }

    point recessed(const actor& leaf) const {
        const point across = step_along(leaf_direction(leaf.kind) + 90, door_recess);
        // Picks the side away from the eye. With the eye at (0, 0), a leaf at (0, 100) and
        // `across` (0, 0.25), the dot product is 25 and the leaf moves to 100.25; seen from (0,
        // 200) it is -25 and the leaf moves to 99.75.
        return dot(across, leaf.position - eye_) > 0 ? leaf.position + across : leaf.position - across;
    }

    void add_leaf(const actor& leaf, point place, int tile) {
        add(place, leaf.z, large_half_width, leaf_direction(leaf.kind), tile);
    }

    void add(point place, float foot, float half_width, double turn, int tile) {
        // A negative tile means that there is nothing to draw.
        if (tile >= 0) add_billboard(quads_, {place.x, place.y, foot}, half_width, turn, tile);
    }

    const world& world_;
    point eye_;
    quad_list quads_;
};

}  // namespace

quad_list fps_dynamic_draw(const world& world, point eye) {
    actor_batch batch(world, eye);
    if (world.player) {
        batch.add_projectiles(world.player_projectiles, projectile_kind::fps_player_bullet);
        batch.add_projectiles(world.hostile_bullets, projectile_kind::fps_enemy_bullet);
        batch.add_projectiles(world.player_projectiles, projectile_kind::fps_player_grenade);
        batch.add_projectiles(world.player_projectiles, projectile_kind::fps_player_mine);
        batch.add_explosions();
        for (const auto kind : {class_fps_design, class_fps_weapon, class_fps_ammo, class_fps_medkit,
                                class_fps_key, class_fps_collectable, class_fps_switch, class_fps_levelend,
                                class_fps_teleport_start, class_fps_teleport_end}) {
            batch.add_items(kind);
        }
    }
    for (const auto kind : {class_fps_door_0, class_fps_door_90}) batch.add_doors(kind);
    for (const auto kind : {class_fps_enemy, class_fps_monster}) batch.add_opponents(kind);
    for (const auto kind : {class_fps_destroyable_0, class_fps_destroyable_90}) batch.add_destroyables(kind);
    return batch.take();
}

}  // namespace brackwind
