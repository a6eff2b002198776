/*
 * Runs the weapon slots for one frame: step_weapons lets a key choose the slot, then fires,
 * reloads and picks the tile of the shoot animation for the slot now held. Whatever is fired,
 * thrown or laid leaves through launch. Ammunition lives in world.game.weapons, the traits in the
 * player. The state in player.shooting blocks firing and reloading while it runs, and
 * run_animation_clock moves it on and ends it.
 */
#include "runtime/actors/weapons.h"

#include <algorithm>

#include "platform/base/table.h"
#include "platform/base/text.h"
#include "runtime/actors/projectiles.h"
#include "runtime/build/directions.h"

namespace brackwind {
namespace {

struct flight {
    double speed;
    int life;
};

// Speed times life bounds the reach: about 10 * 180 = 1800 units for a shot, but only 0.5 * 20 =
// 10 for a melee blow.
constexpr flight shot_flight{10, 180};
constexpr flight melee_flight{0.5, 20};
constexpr flight grenade_flight{5, 180};
constexpr double muzzle_distance = 2;
constexpr float grenade_start_height = 10;
constexpr float grenade_rise = 1.5f;

// The current slot.
struct held_weapon {
    int number;
    const weapon& traits;
    weapon_slot& slot;

    bool is_firearm() const { return number < firearm_slot_count; }
};

void select_weapon(world& world, const input_frame& input) {
    for (int number = 0; number < weapon_slot_count; ++number) {
        const weapon_slot& slot = world.game.weapons[number];
        // A firearm can be chosen with no rounds left, an explosive cannot.
        const bool usable = is_enabled(slot) && (number < firearm_slot_count || slot.ammo > 0);
        if (!usable || !input.key_pressed(weapon_key_code(number))) continue;
        // With length 0 the next run_animation_clock ends a running animation. Until then the new
        // weapon cannot fire.
        world.player->shooting.counter = world.player->shooting.length = 0;
        world.game.current_weapon = number;
        take_crosshair(*world.player, number);
    }
}

void reload(world& world, const held_weapon& held) {
    if (fill_clip(held.slot)) world.play(held.traits.reload_sound);
}

void fire_firearm(world& world, const held_weapon& held) {
    const weapon& traits = held.traits;
    if (!traits.melee && held.slot.ammo_loaded <= 0) return world.play(traits.noclip_sound);

    player& self = *world.player;
    const flight way = traits.melee ? melee_flight : shot_flight;
    launch(world, {.kind = projectile_kind::player_bullet,
                   .position = self.position + step_along(self.direction, muzzle_distance),
                   .step = step_along(self.direction, way.speed),
                   .life = way.life,
                   .damage = traits.use.damage,
                   .tile = traits.melee ? no_tile : traits.bullet_tile});
    // Melee spends nothing. When the last loaded round leaves, the clip refills by itself unless
    // the weapon waits for the reload key.
    if (!traits.melee && --held.slot.ammo_loaded == 0 && !traits.needs_reload) reload(world, held);

    world.play(traits.shoot_sound);
    self.shooting = {.running = true,
                     .length = static_cast<int>(traits.use.frames.size()),
                     .speed = traits.use.animation_speed};
}

void use_explosive(world& world, const held_weapon& held) {
    const weapon& traits = held.traits;
    const bool has_one = held.slot.ammo > 0 && traits.idle_tile >= 0;
    // The last one still goes out: with ammo at 1, has_one is already true when the count reaches
    // 0 and the slot is disabled.
    if (!has_one || --held.slot.ammo == 0) held.slot.enabled = 0;
    if (!has_one) return;

    world.play(traits.shoot_sound);
    // The load points into the player's own weapon, which must outlive the projectile.
    projectile made{.kind = projectile_kind::mine,
                    .position = world.player->position,
                    .life = traits.fuse,
                    .damage = traits.use.damage,
                    .tile = traits.idle_tile,
                    .load = &traits.use};
    if (held.number == grenade_slot) {
        made.kind = projectile_kind::grenade;
        made.step = step_along(world.player->direction, grenade_flight.speed);
        made.life = grenade_flight.life;
        made.z = grenade_start_height;
        made.rise = grenade_rise;
    }
    launch(world, made);
}

void show_shoot_frame(shoot_animation& shooting, const held_weapon& held) {
    const frame_tiles& frames = held.traits.use.frames;
    // A firearm without frames ends its animation here, in the frame of the shot, and so is ready
    // again in the next.
    shooting.running = is_enabled(held.slot) && !frames.empty();
    if (shooting.running) shooting.tile = nearest_row(frames, shooting.counter / whole_frame);
}

}  // namespace

bool fill_clip(weapon_slot& slot) {
    // Capacity 10 with 3 loaded and 5 in reserve moves 5, giving 8 and 0. With 12 loaded it moves
    // -2, giving 10 and 7, and the result is false. The subtraction is done in double so that it
    // cannot overflow.
    const int moved =
        to_whole(std::min<double>(static_cast<double>(slot.capacity) - slot.ammo_loaded, slot.ammo));
    slot.ammo_loaded = bounded_sum(slot.ammo_loaded, moved);
    slot.ammo = bounded_sum(slot.ammo, -moved);
    return moved > 0;
}

void take_crosshair(player& self, int slot) {
    if (slot >= firearm_slot_count) return;
    if (const int tile = self.weapons.at(slot).crosshair_tile; tile != no_tile) self.crosshair_tile = tile;
}

void step_weapons(world& world, const input_frame& input) {
    select_weapon(world, input);
    const int number = world.game.current_weapon;
    const held_weapon held{number, world.player->weapons.at(number), world.game.weapons.at(number)};
    shoot_animation& shooting = world.player->shooting;
    const auto is_ready = [&] { return !shooting.running && is_enabled(held.slot); };

    if (input.key_pressed(key::space) && is_ready())
        (held.is_firearm() ? fire_firearm : use_explosive)(world, held);
    if (!held.is_firearm()) return;
    if (input.key_pressed(key::control) && is_ready()) reload(world, held);
    if (shooting.running) show_shoot_frame(shooting, held);
}

void run_animation_clock(shoot_animation& shooting) {
    if (!shooting.running) return;
    shooting.counter += shooting.speed;
    shooting.running = shooting.counter / whole_frame < shooting.length;
}

}  // namespace brackwind
