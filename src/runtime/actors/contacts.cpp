/*
 * Finds what the player touches in this frame and applies it: hostile bullets, pickups, a switch,
 * a teleport, the level end, then doors. Each search reads the player's position and the game
 * state afresh, so a later step sees what an earlier one changed. Of several things of one kind
 * the lowest serial wins, and the rest wait for another frame.
 */
#include "runtime/actors/contacts.h"

#include <algorithm>

#include "platform/base/table.h"
#include "runtime/actors/blocks.h"
#include "runtime/actors/switches.h"
#include "runtime/actors/teleports.h"
#include "runtime/actors/weapons.h"

namespace brackwind {
namespace {

using enum object_class;

constexpr int hit_flash_frames = 10;

void change_health(game_run_state& game, int change) {
    // Health stays within 0 and full_health: 90 and a medkit of 25 give 100, and 10 less 30 gives
    // 0.
    game.game_health = std::clamp(bounded_sum(game.game_health, change), 0, full_health);
}

void hurt_player(world& world, int damage) {
    player& self = *world.player;
    // A shield keeps the health but not the quiet: the hurt sound and the flash still come. At 0
    // health only the death sound is played.
    if (!self.shield.on) change_health(world.game, -damage);
    if (world.game.game_health <= 0) return world.play(self.dead_sound);
    world.play(self.hurt_sound);
    if (self.show_hit) self.hit.start(hit_flash_frames);
}

void take_bullet(world& world, projectile_kind kind, point origin) {
    const auto bullet = std::ranges::find_if(world.hostile_bullets, [&](const projectile& each) {
        if (each.kind != kind || each.removed) return false;
        // Seen from the player, it is the bullet that has come his way.
        const point way = world.player->position - origin;
        // The test runs in the player's frame of reference: the bullet is moved by the player's
        // own way of this frame, so that a player who runs into it is touched as well.
        return each.at_player || first_touch(*world.player, {each.position, way, projectile_radius});
    });
    if (bullet == world.hostile_bullets.end()) return;
    bullet->removed = true;
    // A bullet that was drawn as a miss is used up all the same, without harm.
    if (bullet->hit) hurt_player(world, bullet->damage);
}

// The oldest of a kind that the player touches and that answers to it. One that does not hides no other.
template <class touched, class member, class test>
touched* first_touched(const world& world, const body_index<member>& index, object_class kind, test answers) {
    const player& self = *world.player;
    touched* first = nullptr;
    index.for_each_near(self.bounds(), [&](member& each) {
        // The result doesn't depend on the order in which the index hands out its members. With
        // serials 7, 3 and 5, 7 is taken, 3 replaces it and 5 is passed over.
        if (each.kind != kind || !each.active || (first && first->serial < each.serial)) return;
        // The cast rests on the kind alone, so a caller must name the type that carries this kind
        // in this index.
        auto& candidate = static_cast<touched&>(each);
        if (clearance_of(each, self.position).gap <= body_radius && answers(candidate)) first = &candidate;
    });
    return first;
}

template <class member>
item* touched_item(const world& world, const body_index<member>& index, object_class kind) {
    return first_touched<item>(world, index, kind, [](const item& each) { return !each.status; });
}

// A weapon brings its crosshair, whichever slot is current.
void take_ammunition(world& world, const item& pickup) {
    weapon_slot* const slot = find_row(world.game.weapons, pickup.number);
    if (!slot) return;
    if (pickup.kind == class_fps_weapon) take_crosshair(*world.player, pickup.number);
    // An ammunition box enables only the slots from firearm_slot_count on. For a firearm it adds
    // rounds, which wait until the weapon itself is found.
    if (pickup.kind == class_fps_weapon || pickup.number >= firearm_slot_count) slot->enabled = 1;
    slot->ammo = bounded_sum(slot->ammo, pickup.amount);
}

void take_pickup(world& world, item& pickup) {
    switch (pickup.kind) {
    case class_fps_medkit: change_health(world.game, pickup.amount); break;
    case class_fps_key:
        if (bool* const held = find_row(world.game.keys, pickup.number)) *held = true;
        break;
    case class_fps_collectable:
        // Starting a flag again replaces the time that is left and doesn't add to it: with 30
        // frames left, a new 100 gives 100.
        if (pickup.invisible_frames) world.player->invisible.start(*pickup.invisible_frames);
        if (pickup.shield_frames) world.player->shield.start(*pickup.shield_frames);
        break;
    default: take_ammunition(world, pickup);
    }
    world.play(pickup.sound);
    remove_actor(pickup);
}

void throw_switch(world& world, item& lever) {
    lever.status = true;
    world.play(lever.sound);
    turn_switch_on(world, lever.number);
}

}  // namespace

void handle_contacts(world& world, point origin) {
    take_bullet(world, projectile_kind::enemy_bullet, origin);
    take_bullet(world, projectile_kind::monster_bullet, origin);

    // Bullets have been dealt with by now, so a player with 5 health who is hit for 10 stands at 0
    // before a medkit of 25 lifts him to 25.
    for (const auto kind :
         {class_fps_weapon, class_fps_ammo, class_fps_medkit, class_fps_key, class_fps_collectable}) {
        if (item* const pickup = touched_item(world, world.touchables, kind)) take_pickup(world, *pickup);
    }
    if (item* const lever = touched_item(world, world.touchables, class_fps_switch))
        throw_switch(world, *lever);
    if (const item* start = touched_item(world, world.teleport_starts, class_fps_teleport_start))
        teleport_player(world, *start);
    if (const item* end = touched_item(world, world.touchables, class_fps_levelend)) {
        world.play(end->sound);
        world.outcome = run_outcome::level_finished;
    }

    // Keys are taken above, so a key picked up in this frame already opens its door. A door that
    // stays shut keeps its sensor and is asked again in the next frame.
    const auto opens = [&](const door_sensor& sensor) { return opens_for(*sensor.parent, world.game); };
    for (const auto kind : {class_fps_door_0, class_fps_door_90}) {
        if (const auto* sensor = first_touched<door_sensor>(world, world.touchables, kind, opens))
            start_opening(world, *sensor->parent);
    }
}

}  // namespace brackwind
