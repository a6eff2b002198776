// The player actor as plain data.
#pragma once

#include <string>

#include "core/project/player_template.h"
#include "platform/input/input.h"
#include "runtime/actors/actors.h"

namespace brackwind {

inline constexpr int full_health = 100;

// What the player type says of one slot. The ammunition belongs to the game state.
struct weapon {
    std::string name;
    int idle_tile = no_tile;
    int crosshair_tile = no_tile;
    int bullet_tile = no_tile;
    bool melee = false;
    bool needs_reload = false;
    int shoot_sound = 0;
    int noclip_sound = 0;
    int reload_sound = 0;
    int fuse = 0;
    charge use;  // a firearm's frames are those of its shoot animation
};

struct shoot_animation {
    bool running = false;
    int counter = 0;
    int length = 0;
    int speed = 0;
    int tile = no_tile;
};

// What one finger is doing.
struct touch_role {
    bool walking = false;
    bool looking = false;
    point anchor;
    float last_x = 0;
    point position;
};

// A state that ends with its timer, or never when that was started with 0 frames.
struct timed_flag {
    bool on = false;
    int timer = 0;

    void start(int frames) { *this = {true, frames}; }
    void count_frame() { on = !runs_out(timer) && on; }
};

// Its `z` is the height of the eye.
struct player : actor {
    float move_speed = 0;
    bool head_blob = false;
    bool show_hit = false;
    int hurt_sound = 0;
    int dead_sound = 0;
    std::array<weapon, weapon_slot_count> weapons;

    double direction = 0;
    point last_position;
    double bob_phase = 0;
    std::array<touch_role, finger_count> touches;
    shoot_animation shooting;
    // The crosshair that the overlay shows over a slot that has one: that slot's own, or that of the firearm
    // picked up last.
    int crosshair_tile = no_tile;
    timed_flag hit;
    timed_flag invisible;
    timed_flag shield;
    int initialisation_timer = 2;
    bool dead = false;
    int game_over_timer = 0;

    bool initialized() const { return initialisation_timer == 0; }
};

}  // namespace brackwind
