/*
 * Runs each enemy and monster through one frame: look, decide, take a waiting hit, set off a mine,
 * choose the tile, walk, advance the animation, teleport. The action field ties these steps
 * together: decisions are made only when idle, walking happens only in the move state, and advance
 * leads back to idle or from killed to dead. Bullets and explosions both hurt through
 * hit_opponent, which may end in kill.
 */
#include "runtime/actors/opponents.h"

#include <algorithm>
#include <utility>

#include "platform/base/table.h"
#include "platform/physics/sliding.h"
#include "platform/system/host_system.h"
#include "runtime/actors/explosions.h"
#include "runtime/actors/projectiles.h"
#include "runtime/actors/steering.h"
#include "runtime/actors/switches.h"
#include "runtime/actors/teleports.h"
#include "runtime/build/directions.h"

namespace brackwind {
namespace {

using enum opponent_action;

constexpr int enemy_bullet_life = frames_per_second;
constexpr int monster_bullet_life = 30;

int draw_percent(world& world) {
    return world.random.between(0, 100);
}

void use_switch(world& world, std::optional<int>& unused) {
    // The number is taken out before the switch is turned on, so each switch is used no more than
    // once.
    if (const auto number = std::exchange(unused, std::nullopt)) turn_switch_on(world, *number);
}

void start_action(opponent& self, opponent_action next) {
    self.action = next;
    // The count runs from here down to below 0. Three frames give 200, which at speed 50 ends with
    // the fifth advance. A state without frames starts at -100 and ends with the next advance.
    self.anim_count_max = (static_cast<int>(self.frames_of(next).size()) - 1) * whole_frame;
    self.anim_count = self.anim_count_max;
    self.animation_end = false;
}

bool sees_player(const world& world, const opponent& self) {
    return !world.blocks.crosses(self.position, world.player->position,
                                 [](const block& each) { return each.hides(); });
}

// Once it is angry, sight matters only to an attack, and is tested there.
void look(const world& world, opponent& self) {
    self.heading = direction_between(self.position, world.player->position);
    // An inactive monster can become angry and an inactive enemy can't, but decide holds back both
    // until they are active.
    if (!self.angry && (self.active || self.is_monster())) self.angry = sees_player(world, self);
}

void attack(world& world, opponent& self) {
    start_action(self, shoot);
    // The shoot state has already begun here, so an enemy without a bullet sprite goes through the
    // motions and fires nothing.
    if (!self.is_monster() && self.bullet_sprite < 0) return;
    launch(world,
           {.kind = self.is_monster() ? projectile_kind::monster_bullet : projectile_kind::enemy_bullet,
            .position = self.position,
            .step = step_along(self.heading, self.bullet_speed),
            .life = self.is_monster() ? monster_bullet_life : enemy_bullet_life,
            .damage = self.bullet_damage,
            .tile = self.bullet_sprite,
            .hit = draw_percent(world) <= self.bullet_accuracy});
    world.play(self.attack_sound);
}

void decide(world& world, opponent& self) {
    // A running action is never broken off by a decision; the next one waits until advance has
    // returned to idle.
    if (self.action != idle || !self.alive() || !self.active || !self.angry) return;
    if (world.game.game_health <= 0 || world.player->invisible.on) return;

    // Two bodies of radius 6 touch with their centres 12 apart, which gives a distance of 1 here.
    const float distance = length(world.player->position - self.position) - target_radius;
    // Both tests may pass. The attack comes second and replaces the move, and when neither passes
    // the opponent stays idle.
    if (distance >= self.far_distance) start_action(self, move);
    if (distance <= self.attack_reach && draw_percent(world) < self.bullet_frequency &&
        sees_player(world, self))
        attack(world, self);
}

void set_off_mine(world& world, const opponent& self) {
    const auto mine = std::ranges::find_if(world.player_projectiles, [&](const projectile& each) {
        return each.kind == projectile_kind::mine && !each.removed &&
               length(each.position - self.position) <= target_radius + projectile_radius;
    });
    // One mine at most goes off for an opponent in a frame. Its damage is dealt later, by the
    // explosion's own steps.
    if (mine != world.player_projectiles.end()) explode(world, *mine);
}

// A living opponent shows nothing in a state without frames, so one that keeps deciding to move without
// frames to move by is not seen. Remains keep the frame that they had when the killing hit came.
void show_frame(opponent& self) {
    if (self.action == dead) return;
    if (self.alive()) self.tile = no_tile;
    // The frame is the progress in whole hundreds: with a maximum of 200, a count of 150 shows
    // frame 0, 100 shows frame 1 and 0 shows frame 2.
    if (const frame_tiles& own = self.frames_of(self.action); !own.empty())
        self.tile = nearest_row(own, (self.anim_count_max - self.anim_count) / whole_frame);
}

void walk(const world& world, opponent& self) {
    const bool walks = self.action == move && !self.frames_of(move).empty();
    // One that stands still is slid with an empty way until it is settled, and after that costs no
    // further collision work.
    if (!walks && self.settled) return;
    const point way =
        walks ? step_along(steer(world, self, world.player->position), self.move_speed) : point{};
    const point before = self.position;
    // One that is wedged in stops trying until it walks.
    self.settled = slide(self, way, world.blocks, world.bodies) || self.position == before;
}

void advance(opponent& self) {
    if (self.animation_end) return;
    self.anim_count -= self.animation_speed;
    if (self.anim_count >= 0) return;

    // Both counts go to 0 so that show_frame starts the next state at its first frame.
    self.anim_count = self.anim_count_max = 0;
    self.animation_end = true;
    self.action = self.action == killed ? dead : idle;
    if (self.action != dead) return;
    // Without killed frames there is no picture to leave lying, so the body goes even if it was
    // meant to stay.
    if (self.remove_killed || self.frames_of(killed).empty()) return remove_actor(self);
    self.tile = self.frames_of(killed).back();
}

void take_teleport(world& world, opponent& self) {
    const traveller kind = self.is_monster() ? traveller::monster : traveller::enemy;
    if (const auto destination = teleport_destination(world, kind, {self.position, {}, body_radius})) {
        self.move_to(*destination);
        // The place of arrival may overlap something, so the opponent must be settled anew even if
        // it doesn't walk.
        self.settled = false;
    }
}

void step_opponent(world& world, opponent& self) {
    if (world.player) {
        look(world, self);
        decide(world, self);
    }
    // The hit follows the decision, so a hurt animation replaces an action that has just begun,
    // but a bullet launched by that decision is already on its way.
    if (const auto damage = std::exchange(self.bullet_arriving, std::nullopt))
        hit_opponent(world, self, *damage);
    if (self.removed) return;
    if (self.alive()) set_off_mine(world, self);
    show_frame(self);
    if (self.alive() && world.player) walk(world, self);
    advance(self);
    if (!self.removed) take_teleport(world, self);
}

void kill(world& world, opponent& victim) {
    victim.leave_index();
    // The state is set even when no animation is started, because advance tells by it that the end
    // is dead and not idle.
    victim.action = killed;
    world.play(victim.dead_sound);
    world.add_score(victim.kill_score);
    // Without frames of its own the state ends with the animation that runs, or at the next advance.
    if (!victim.frames_of(killed).empty() || victim.animation_end) start_action(victim, killed);
    use_switch(world, victim.dead_switch);
}

}  // namespace

void step_opponents(world& world) {
    for (opponent& each : world.opponents) {
        if (!each.removed) step_opponent(world, each);
    }
}

void hit_opponent(world& world, opponent& victim, int damage) {
    use_switch(world, victim.hit_switch);
    world.add_score(victim.hit_score);
    world.play(victim.hurt_sound);
    if (!victim.frames_of(hurt).empty()) start_action(victim, hurt);
    // Infinite health spares only the loss of health and the death; the switch, score, sound and
    // hurt animation have come already.
    if (victim.infinite_health) return;
    victim.self_health -= damage;
    // Exactly 0 is dead. A killed animation, if there is one, takes the place of the hurt one
    // started above.
    if (!victim.alive()) kill(world, victim);
}

}  // namespace brackwind
