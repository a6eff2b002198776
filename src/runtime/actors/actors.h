// The actors of a level run, as plain data. A sound is a row of the sound table, and a timer is the number
// of frames that it still has to run: 0 while it does not.
#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "core/project/catalogue.h"
#include "platform/images/tile_sheet.h"
#include "platform/physics/body.h"

namespace brackwind {

// The outlines. A body against a wall is 7 from its line, so that nothing on the other side is within reach.
inline constexpr float wall_thickness = 1;  // to either side
inline constexpr float body_radius = 6;     // of the player, enemies and monsters
inline constexpr float item_radius = 8;
inline constexpr float projectile_radius = 1;
// Where an opponent is hit, and from where its distance is measured: 1 short of a player that it touches.
inline constexpr float target_radius = 11;

// Counts a frame off a timer and tells whether that was its last.
inline bool runs_out(int& timer) {
    return timer > 0 && --timer == 0;
}

// Animations count in hundredths of a frame, the unit of their speeds, so that they last exactly.
inline constexpr int whole_frame = 100;
// The tiles of a frame list, without its empty slots.
using frame_tiles = std::vector<int>;

struct actor : body {
    object_class kind{};
    int serial = 0;  // grows in the order of creation
    float z = 0;
    bool removed = false;
    bool active = true;
    bool visible = true;
    bool visible_when_switched = true;
    bool activate_when_switched = true;
    bool remove_when_switched = false;
};

// Lets a thing happen no more than once in a frame.
class once_a_frame {
public:
    bool take(int frame) {
        const bool free = last_ != frame;
        last_ = frame;
        return free;
    }

private:
    int last_ = -1;
};

enum class traveller { player_bullet, mine, grenade, enemy_bullet, enemy, monster, count };

// The part that each kind of item adds to what all items share.
namespace item_parts {

// Seen and never touched. Its turn, when locked, is fixed; otherwise it faces the player.
struct decoration {
    std::optional<double> locked_turn;
    float maxdist = 0;  // how near the player must be for it to be drawn
};
// A weapon or an ammunition box: the slot that it fills, and with how many rounds.
struct ammunition {
    int slot = 0;
    int rounds = 0;
};
struct medkit {
    int health = 0;
};
struct door_key {
    int number = 0;
};
// Its timers; one of 0 frames never ends.
struct collectable {
    std::optional<int> invisible_frames;
    std::optional<int> shield_frames;
};
// A switch, which is thrown once and then shows its second tile.
struct lever {
    int switch_number = 0;
    int on_tile = no_tile;
    bool status = false;
};
struct teleport_start {
    int gate = 0;
    std::array<once_a_frame, static_cast<std::size_t>(traveller::count)> sends;
};
struct teleport_end {
    int gate = 0;
};
struct level_end {};

}  // namespace item_parts

// A decoration, pickup, switch, teleport or level end: what they share, and the part that its kind adds.
struct item : actor {
    using decoration = item_parts::decoration;
    using ammunition = item_parts::ammunition;
    using medkit = item_parts::medkit;
    using door_key = item_parts::door_key;
    using collectable = item_parts::collectable;
    using lever = item_parts::lever;
    using teleport_start = item_parts::teleport_start;
    using teleport_end = item_parts::teleport_end;
    using level_end = item_parts::level_end;
    using part_of_kind = std::variant<decoration, ammunition, medkit, door_key, collectable, lever,
                                      teleport_start, teleport_end, level_end>;

    int tile = no_tile;
    float half_width = 0;
    int sound = 0;
    part_of_kind part;

    // The part of the kind that it was built as; asking for another is a fault.
    template <class kind_part>
    kind_part& as() {
        return std::get<kind_part>(part);
    }
    template <class kind_part>
    const kind_part& as() const {
        return std::get<kind_part>(part);
    }

    // A thrown switch answers no touch.
    bool is_thrown() const {
        const auto* const switch_part = std::get_if<lever>(&part);
        return switch_part && switch_part->status;
    }
    int shown_tile() const { return is_thrown() ? as<lever>().on_tile : tile; }
    std::optional<double> locked_turn() const {
        const auto* const shown = std::get_if<decoration>(&part);
        return shown ? shown->locked_turn : std::nullopt;
    }
};

// A segment on the ground layer, a model, a door or a destroyable wall.
struct block : actor {
    // Bullets fly and opponents look at this height.
    static constexpr float line_of_fire = 18;

    float height = 0;
    once_a_frame takes_bullet;
    once_a_frame takes_grenade;

    bool stops_bullets() const { return height > line_of_fire; }
    bool hides() const { return height >= line_of_fire; }
};

struct door;

// Where the player comes near enough to open a door. It takes the door's kind.
struct door_sensor : actor {
    door* parent = nullptr;
};

// Lies where a door stood while the door opens, so that no body slips past its edge. It is a part of the
// door and takes its kind; it has no height, so it stops no bullet and hides nothing.
struct door_threshold : block {};

struct door : block {
    int tile = no_tile;
    bool locked = false;
    int key = 0;
    int open_sound = 0;
    float slide_open_speed = 0;
    float up_open_speed = 0;
    bool opening = false;
    float open_count = 0;
    door_sensor sensor;
    door_threshold threshold;
};

struct destroyable : block {
    int tile = no_tile;
    int destroyed_tile = no_tile;
    double strength = 0;
    int hit_sound = 0;
    int destroy_sound = 0;
    int action_score = 0;
    std::optional<int> destroyed_switch;
};

// What an opened door or a destroyed wall leaves. It is only seen.
struct relic : actor {
    int tile = no_tile;
};

enum class opponent_action { idle, move, shoot, hurt, killed, dead };

// An enemy or a monster.
struct opponent : actor {
    std::array<frame_tiles, 5> frames;  // by action; "dead" has none
    float move_speed = 0;
    int animation_speed = 0;
    bool remove_killed = true;
    bool infinite_health = false;
    int hit_score = 0;
    int kill_score = 0;
    std::optional<int> hit_switch;  // until it is used
    std::optional<int> dead_switch;
    float far_distance = 0;
    float attack_reach = 0;
    int bullet_frequency = 0;
    int bullet_accuracy = 0;
    int bullet_damage = 0;
    int bullet_sprite = no_tile;
    float bullet_speed = 0;
    int attack_sound = 0;
    int hurt_sound = 0;
    int dead_sound = 0;

    opponent_action action = opponent_action::idle;
    int anim_count = 0;
    int anim_count_max = 0;
    bool animation_end = true;
    int tile = no_tile;  // the one that is shown
    double self_health = 0;
    bool angry = false;
    double heading = 0;
    bool settled = false;  // whether it is known to stand clear of blocks and bodies

    // The side on which it passes obstacles, 1 for left and -1 for right, and for how many units it keeps to
    // it.
    int detour_side = 0;
    float detour_left = 0;

    bool alive() const { return self_health > 0; }
    bool is_monster() const { return kind == object_class::class_fps_monster; }
    const frame_tiles& frames_of(opponent_action state) const {
        return frames[static_cast<std::size_t>(state)];
    }
};

// What a grenade or mine hands to its explosion.
struct charge {
    int damage = 0;
    int range = 0;
    frame_tiles frames;
    int animation_speed = 0;
    int sound = 0;
};

enum class projectile_kind {
    fps_player_bullet,
    fps_enemy_bullet,
    fps_monster_bullet,
    fps_player_grenade,
    fps_player_mine
};

struct projectile {
    projectile_kind kind{};
    point position;
    point step;
    int life = 0;  // of a bullet or grenade in flight
    int fuse = 0;  // of a mine that has one
    int damage = 0;
    int tile = no_tile;
    float z = 0;
    float rise = 0;
    const charge* load = nullptr;  // of a grenade or mine; the player's weapon owns it
    bool hit = false;              // whether an opponent's bullet hurts
    bool at_player = false;        // an opponent's bullet that waits to be taken
    bool removed = false;
    int serial = 0;
};

struct fps_explosion {
    point position;
    float z = 0;
    const charge* load = nullptr;
    int serial = 0;
    int wait = 2;
    int count = 0;

    bool initialized() const { return wait == 0; }
    bool over() const { return initialized() && count / whole_frame >= std::ssize(load->frames); }
};

}  // namespace brackwind
