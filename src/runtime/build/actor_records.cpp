/*
 * Turns the property tables of a level's objects into the fields of actors and weapons. The public
 * readers fill an object that the caller has made, and read_item and read_opponent choose what to
 * read by its kind, so that must be set before. Small helpers do the shared work: they give a
 * marker or an empty value where a tile or switch is absent, clamp speeds and turn row numbers
 * into sizes. Nothing here keeps state between calls.
 */
#include "runtime/build/actor_records.h"

#include <algorithm>

#include "core/project/frame_list.h"
#include "platform/base/table.h"
#include "platform/base/text.h"
#include "platform/system/host_system.h"

namespace brackwind {
namespace {

using enum object_class;

// The properties store a row number, counted from 0, and not the value itself, so the order of the
// rows in these tables must stay as it is. The default model_size of 2 gives 16.
constexpr float model_sizes[] = {4, 8, 16, 32, 64, 128};
constexpr float camera_distances[] = {100, 200, 400, 600};
constexpr float bullet_ranges[] = {50, 100, 200};
constexpr int bullet_frequencies[] = {3, 8, 20};

struct door_motion {
    float slide;
    float up;
};
constexpr float door_speed = 0.71f;
// Rows follow the numbers of open_direction: 0 and 1 slide the door sideways, 2 and 3 move it down
// or up.
constexpr door_motion door_motions[] = {{-door_speed, 0}, {door_speed, 0}, {0, -door_speed}, {0, door_speed}};

constexpr float enemy_far_distance = 50;
constexpr float monster_far_distance = 2;
constexpr float monster_reach = 3;
constexpr float monster_bullet_speed = 2;
// A fuse counts these whatever the frame rate.
constexpr double fuse_frames_per_second = 60;

// Well above what the property sheet admits.
constexpr double highest_move_speed = 160;
constexpr double highest_bullet_speed = 250;
constexpr int highest_animation_speed = 10 * whole_frame;

int tile_of(const property_table& props, std::string_view key) {
    return props.whole(key, no_tile);
}

// Negative entries are left out, so 5, -1, 7 becomes 5, 7. The result may be empty, which
// show_shoot_frame takes as no animation.
frame_tiles frames_of(const property_table& props, std::string_view key) {
    const std::string text = props.text(key);
    frame_tiles tiles;
    if (!text.empty())
        std::ranges::copy_if(read_frame_list(text), std::back_inserter(tiles),
                             [](int tile) { return tile >= 0; });
    return tiles;
}

// A quarter of the property is walked per frame: the default 4 gives 1 and the limit 160 gives 40.
// The speed is never negative, which steer relies on when it subtracts it from the detour left.
float move_speed_of(const property_table& props) {
    return static_cast<float>(std::clamp(props.number("move_speed", 4), 0.0, highest_move_speed) / 4);
}

// At whole_frame, the default, each tile lasts one frame. The floor of 1 keeps the clock moving;
// at 0 a shoot animation would not run out and the weapon would stay blocked.
int animation_speed_of(const property_table& props, std::string_view key) {
    return std::clamp(props.whole(key, whole_frame), 1, highest_animation_speed);
}

// The flag's own name with _number added holds the switch, as in activate_hit_switch_number. An
// empty result means no switch and stays distinct from a switch numbered 0.
std::optional<int> switch_of(const property_table& props, const std::string& key) {
    return props.flag(key) ? std::optional(props.whole(key + "_number")) : std::nullopt;
}

// The flag alone decides whether there is an effect, so one of 0 seconds is still present, with 0
// frames.
std::optional<int> effect_frames_of(const property_table& props, std::string_view flag,
                                    std::string_view seconds) {
    return props.flag(flag) ? std::optional(to_whole(props.number(seconds) * frames_per_second))
                            : std::nullopt;
}

// Slots below firearm_slot_count shoot, the others explode. A fuse of 2.5 seconds becomes 2.5 * 60
// = 150 frames, and without the timed flag it is 0.
std::variant<firing, explosive> read_use(const property_table& props, int slot) {
    const auto key = [&](std::string_view ending) { return weapon_key(slot, ending); };
    const int damage = props.whole(key("damage"));
    frame_tiles frames = frames_of(props, key("txt_use"));
    const int animation_speed = animation_speed_of(props, key("animation_speed"));
    if (slot < firearm_slot_count) return firing{damage, std::move(frames), animation_speed};
    return explosive{.fuse = props.flag(key("timed"))
                                 ? to_whole(props.number(key("seconds")) * fuse_frames_per_second)
                                 : 0,
                     .load = {.damage = damage,
                              .range = props.whole(key("range")),
                              .frames = std::move(frames),
                              .animation_speed = animation_speed,
                              .sound = props.whole(key("sound_explosion"))}};
}

weapon read_weapon(const property_table& props, int slot) {
    const auto key = [&](std::string_view ending) { return weapon_key(slot, ending); };
    return {.name = props.text(key("name")),
            .idle_tile = tile_of(props, key("txt_idle")),
            .crosshair_tile = tile_of(props, key("txt_crosshair")),
            .bullet_tile = tile_of(props, key("txt_bullet")),
            .melee = props.flag(key("melee")),
            .needs_reload = props.flag(key("reload")),
            .shoot_sound = props.whole(key("sound_shoot")),
            .noclip_sound = props.whole(key("sound_noclip")),
            .reload_sound = props.whole(key("sound_reload")),
            .use = read_use(props, slot)};
}

// A monster has a fixed reach and bullet speed, so its bullet_range, bullet_speed and
// bullet_sprite properties are not read.
void read_attack(opponent& made, const property_table& props) {
    made.bullet_frequency = nearest_row(bullet_frequencies, props.whole("bullet_frequency"));
    made.bullet_accuracy = props.whole("bullet_accuracy", 25);
    made.bullet_damage = props.whole("bullet_damage", 10);
    made.attack_sound = props.whole("attack_sound");
    if (made.is_monster()) {
        made.far_distance = monster_far_distance;
        made.attack_reach = monster_reach;
        made.bullet_speed = monster_bullet_speed;
    } else {
        made.far_distance = enemy_far_distance;
        made.attack_reach = nearest_row(bullet_ranges, props.whole("bullet_range"));
        made.bullet_sprite = tile_of(props, "bullet_sprite");
        // Not divided by 4 as move_speed is: the default 4 stays 4.
        made.bullet_speed =
            static_cast<float>(std::clamp(props.number("bullet_speed", 4), 0.0, highest_bullet_speed));
    }
}

}  // namespace

float half_width_of(const property_table& props) {
    return nearest_row(model_sizes, props.whole("model_size", 2));
}

// By default an actor starts active and visible, and its switch neither changes that nor removes
// it. One placed hidden appears when switched, unless visible_when_switched is off.
void read_switch_handling(actor& made, const property_table& props) {
    made.active = props.flag("active", true);
    made.visible = props.flag("visible", true);
    made.visible_when_switched = props.flag("visible_when_switched", true);
    made.activate_when_switched = props.flag("activate_when_switched", true);
    made.remove_when_switched = props.flag("remove_when_switched");
}

// The kind decides which alternative of part is filled. A kind not listed keeps the part it has
// and takes only tile, width and sound.
void read_item(item& made, const property_table& props) {
    made.tile = tile_of(props, "main_sprite");
    made.half_width = half_width_of(props);
    made.sound = props.whole("pick_sound");
    switch (made.kind) {
    case class_fps_design: {
        item::decoration& shown = made.part.emplace<item::decoration>();
        // A model_direction of 3 gives 270 degrees. Without the flag locked_turn keeps its initial
        // value.
        if (props.flag("lock_direction")) shown.locked_turn = 90.0 * props.whole("model_direction");
        shown.maxdist = nearest_row(camera_distances, props.whole("camera_maxdist", 3));
        break;
    }
    case class_fps_weapon:
    case class_fps_ammo:
        made.part =
            item::ammunition{.slot = props.whole("weapon_index", 1), .rounds = props.whole("ammo", 10)};
        break;
    case class_fps_medkit: made.part = item::medkit{.health = props.whole("health", 25)}; break;
    case class_fps_key: made.part = item::door_key{.number = props.whole("number")}; break;
    case class_fps_collectable:
        made.part = item::collectable{
            .invisible_frames = effect_frames_of(props, "make_invisible", "invisible_seconds"),
            .shield_frames = effect_frames_of(props, "activate_shield", "shield_seconds")};
        break;
    case class_fps_switch:
        made.part =
            item::lever{.switch_number = props.whole("number"), .on_tile = tile_of(props, "main_sprite2")};
        // Replaces the pick_sound read above, so it has to come after it.
        made.sound = props.whole("use_sound");
        break;
    case class_fps_teleport_start:
        made.part.emplace<item::teleport_start>().gate = props.whole("gate_number");
        made.sound = props.whole("sound");
        break;
    // An end names its gate in number, a start in gate_number. The two must agree for the start to
    // have somewhere to send.
    case class_fps_teleport_end: made.part = item::teleport_end{.gate = props.whole("number")}; break;
    case class_fps_levelend:
        made.part = item::level_end{};
        made.sound = props.whole("sound");
        break;
    default: break;
    }
}

void read_door(door& made, const property_table& props) {
    made.tile = tile_of(props, "main_sprite");
    made.locked = props.flag("need_key");
    made.key = props.whole("key");
    made.open_sound = props.whole("open_sound");
    const door_motion motion = nearest_row(door_motions, props.whole("open_direction"));
    made.slide_open_speed = motion.slide;
    made.up_open_speed = motion.up;
}

void read_destroyable(destroyable& made, const property_table& props) {
    made.tile = tile_of(props, "main_sprite");
    made.destroyed_tile = tile_of(props, "destroy_sprite");
    made.strength = props.number("strength", 1);
    made.hit_sound = props.whole("hit_sound");
    made.destroy_sound = props.whole("destroy_sound");
    made.action_score = props.whole("action_score");
    made.destroyed_switch = switch_of(props, "activate_destroyed_switch");
}

void read_opponent(opponent& made, const property_table& props) {
    const int main_tile = tile_of(props, "main_sprite");
    // The five lists stand in a fixed order: main, towards the player, shooting, hurt, killed.
    // Without a main tile the first is empty rather than holding a marker.
    made.frames = {main_tile >= 0 ? frame_tiles{main_tile} : frame_tiles{},
                   frames_of(props, "towards_player_sprite"), frames_of(props, "shoot_sprite"),
                   frames_of(props, "hurt_sprite"), frames_of(props, "killed_sprite")};
    made.move_speed = move_speed_of(props);
    made.animation_speed = animation_speed_of(props, "animation_speed");
    made.remove_killed = props.flag("remove_killed", true);
    made.self_health = props.number("self_health", 100);
    made.infinite_health = props.flag("infinite_health");
    made.hit_score = props.whole("hit_score", 10);
    made.kill_score = props.whole("kill_score", 100);
    made.hit_switch = switch_of(props, "activate_hit_switch");
    made.dead_switch = switch_of(props, "activate_dead_switch");
    made.hurt_sound = props.whole("hurt_sound");
    made.dead_sound = props.whole("dead_sound");
    read_attack(made, props);
}

void read_player(player& made, const property_table& props) {
    made.move_speed = move_speed_of(props);
    made.head_blob = props.flag("head_blob");
    made.show_hit = props.flag("show_hit");
    made.hurt_sound = props.whole("hurt_sound");
    made.dead_sound = props.whole("dead_sound");
    // The index matters: the same slot number picks the weapon here and its ammunition in
    // world.game.weapons.
    for (int slot = 0; slot < weapon_slot_count; ++slot) made.weapons[slot] = read_weapon(props, slot);
}

}  // namespace brackwind
