// The templates of all object types but the player.
#include "core/project/templates.h"

namespace brackwind {
namespace {

using enum control;
using enum fold;
using enum object_class;

// Starting choices for the "model_size" records; things to pick up and switches start small, the
// other billboards normal.
constexpr int small_size = 1;
constexpr int normal_size = 2;

// The common last part of each type that can react to a switch.
void add_switch_handling(property_builder& props) {
    props.label("INITIAL STATUS", folded);
    props.checkbox("visible", "VISIBLE", true);
    props.checkbox("active", "ACTIVE", true);
    props.label("SWITCH HANDLING", folded);
    // A switch object's own number starts at 1, so the initial 0 names none of them.
    props.integer("listener", "CHECK SWITCH", 0, {0, 100});
    props.label("PERFORM EVENTS WHEN SWITCHED", folded);
    props.checkbox("visible_when_switched", "MAKE VISIBLE IF INVISIBLE", true);
    props.checkbox("activate_when_switched", "ACTIVATE IF NOT ACTIVE", true);
    props.checkbox("remove_when_switched", "REMOVE OBJECT FROM LEVEL", false);
}

// Makes a pair of records from one key: "activate_hit_switch" holds whether to act, and
// "activate_hit_switch_number" holds which switch is meant. Renaming the key therefore renames
// both.
void add_switch_action(property_builder& props, const std::string& key, std::string_view name,
                       std::string_view number_name) {
    props.checkbox(key, name, false);
    props.integer(key + "_number", number_name, 1, {1, 100});
}

// Gives its users the same two keys, "main_sprite" and "model_size", so they differ only in the
// size they start with.
void add_billboard(property_builder& props, int size) {
    props.sprite("main_sprite", "TEXTURE");
    props.choice("model_size", "MODEL SIZE", control_model_size, size);
}

void add_design(property_builder& props) {
    add_billboard(props, normal_size);
    props.label("SPECIAL", folded);
    props.checkbox("lock_direction", "LOCK MODEL DIRECTION", false);
    props.choice("model_direction", "    -> DIRECTION", control_model_direction, 0);
    props.choice("camera_maxdist", "VISIBLE DISTANCE FROM CAMERA", control_design_distance, 2);
}

// Serves five classes, which share the billboard and the pick sound and differ in what lies
// between and after. A medkit, for example, gets texture, size, health and pick sound, and nothing
// more.
void add_pickup(property_builder& props, object_class kind) {
    add_billboard(props, small_size);
    if (kind == class_fps_weapon || kind == class_fps_ammo) {
        const bool weapon = kind == class_fps_weapon;
        // Weapon and ammo store their values under the same two keys; only the captions tell them
        // apart.
        props.choice("weapon_index", weapon ? "WEAPON TO ACTIVATE" : "WEAPON TO LOAD", control_weapon, 0);
        props.integer("ammo", weapon ? "    -> WITH AMMO" : "AMOUNT OF AMMO", 10, {0, 99999});
    }
    if (kind == class_fps_medkit) props.integer("health", "HEALTH", 25, {0, 99999});
    if (kind == class_fps_key) props.integer("number", "NUMBER", 1, {1, 99});
    props.sound("pick_sound", "PICK SOUND");
    if (kind == class_fps_collectable) {
        props.label("WHEN PLAYER COLLECTS THIS ITEM", folded);
        // Each effect is a box with its own time below it. Both are off at first, with 3 seconds
        // already filled in.
        props.checkbox("make_invisible", "  -> MAKE PLAYER INVISIBLE", false);
        props.integer("invisible_seconds", "    -> FOR ? SECONDS", 3, {0, 60});
        props.checkbox("activate_shield", "  -> ACTIVATE PLAYER SHIELD", false);
        props.integer("shield_seconds", "    -> FOR ? SECONDS", 3, {0, 60});
    }
}

void add_level_end(property_builder& props) {
    add_billboard(props, normal_size);
    props.sound("sound", "SOUND");
}

void add_teleport_start(property_builder& props) {
    add_billboard(props, normal_size);
    props.label("WHEN IT IS TOUCHED", unfolded);
    props.sound("sound", "    -> PLAY SOUND");
    // Names the gate that add_teleport_end stores under "number"; the two keys differ, but both
    // start at 0.
    props.integer("gate_number", "    -> TELEPORT TO GATE ?", 0, {0, 100});
}

void add_teleport_end(property_builder& props) {
    add_billboard(props, normal_size);
    props.label("TELEPORTING", unfolded);
    props.integer("number", "    -> GATE NUMBER", 0);
}

// Does not use add_billboard, because a switch has a second texture and its own caption for the
// first, but it keeps the same keys for first texture and size.
void add_switch(property_builder& props) {
    props.sprite("main_sprite", "STATE 1 TEXTURE");
    props.sprite("main_sprite2", "STATE 2 TEXTURE");
    props.choice("model_size", "MODEL SIZE", control_model_size, small_size);
    props.integer("number", "NUMBER", 1, {1, 99});
    props.sound("use_sound", "USE SOUND");
}

// An enemy shoots; a monster must come close.
void add_opponent(property_builder& props, bool shoots) {
    props.label("ACTIONS", unfolded);
    props.integer("move_speed", "MOVE SPEED", 2, {0, 40});
    props.label("TEXTURES", unfolded);
    props.integer("animation_speed", "ANIMATION SPEED", 10, {1, 100});
    props.sprite("main_sprite", "MAIN TEXTURE");
    props.frames("towards_player_sprite", "MOVE TOWARDS PLAYER");
    // The key stays "shoot_sprite" for a monster too, and only the caption changes. The same holds
    // for the other records below that both kinds have.
    props.frames("shoot_sprite", shoots ? "SHOOT" : "ATTACK");
    props.frames("hurt_sprite", "HURT");
    props.frames("killed_sprite", "KILLED");
    props.checkbox("remove_killed", "    -> REMOVE FROM LEVEL", true);
    props.label("HEALTH", folded);
    // The least value is 1, so no opponent can be set up without health.
    props.integer("self_health", "INITIAL HEALTH", 100, {1, 1000});
    props.checkbox("infinite_health", "INFINITE HEALTH", false);
    props.label("FIGHT HANDLING", folded);
    props.integer("hit_score", "ADD SCORE WHEN HIT", 0, {0, 500});
    props.integer("kill_score", "ADD SCORE WHEN KILLED", 0, {0, 500});
    props.label("ACTIONS", folded);
    add_switch_action(props, "activate_hit_switch", "ACTIVATE A SWITCH WHEN HIT", "    -> SWITCH NUMBER");
    add_switch_action(props, "activate_dead_switch", "ACTIVATE A SWITCH WHEN KILLED", "    -> SWITCH NUMBER");

    props.label(shoots ? "SHOOTING" : "ATTACKING PLAYER", folded);
    // Detect range, bullet picture and bullet speed exist only for an enemy. Code that reads them
    // must not expect them in a monster's records.
    if (shoots) props.choice("bullet_range", "    -> PLAYER DETECT RANGE", control_bullet_range, 1);
    props.choice("bullet_frequency", "    -> FREQUENCY", control_bullet_frequency, 1);
    props.integer("bullet_accuracy", "    -> ACCURACY", 50, {0, 100});
    if (shoots) {
        props.sprite("bullet_sprite", "    -> BULLET");
        props.integer("bullet_speed", "    -> BULLET SPEED", 8, {5, 25});
    }
    // For a monster this is the damage of its attack, although the key speaks of a bullet.
    props.integer("bullet_damage", shoots ? "    -> BULLET DAMAGE" : "    -> DAMAGE", 10, {0, 100});
    props.label("SOUNDS", folded);
    props.sound("attack_sound", shoots ? "    -> SHOOT PLAYER" : "    -> ATTACK PLAYER");
    props.sound("hurt_sound", "    -> HIT BY PLAYER");
    props.sound("dead_sound", "    -> DEAD");
}

void add_door(property_builder& props) {
    props.sprite("main_sprite", "TEXTURE");
    props.checkbox("need_key", "NEED A KEY", false);
    // A new key object has the number 1 as well, so the two fit until one of them is changed. The
    // need for a key is off at first.
    props.integer("key", "    -> KEY", 1, {1, 99999});
    props.choice("open_direction", "OPENING DIRECTION", control_door, 0);
    props.sound("open_sound", "OPENING SOUND");
}

void add_destroyable(property_builder& props) {
    props.sprite("main_sprite", "TEXTURE");
    props.integer("strength", "STRENGTH", 100, {1, 99999});
    props.sound("hit_sound", "    -> HIT SOUND");
    props.label("WHEN DESTROYED", unfolded);
    props.sprite("destroy_sprite", "    -> CHANGE TEXTURE");
    props.sound("destroy_sound", "    -> PLAY SOUND");
    props.integer("action_score", "    -> ADD SCORE", 0, {0, 1000});
    // Uses the same pair of keys as an opponent's switch actions, here "activate_destroyed_switch"
    // and the same with "_number" added.
    add_switch_action(props, "activate_destroyed_switch", "    -> ACTIVATE A SWITCH",
                      "        -> SWITCH NUMBER");
}

}  // namespace

// Builds the whole record set of one object type: first the part about the object, then the part
// of its class, and last the switch handling where it applies. A key object thus passes through
// add_pickup and add_switch_handling. The uid serves as the first name until the user gives
// another.
void add_object_records(property_builder& props, const catalogue_entry& entry, std::string_view uid) {
    // Only the two teleport ends have the name above the explanation; for the others it is the
    // other way round.
    const bool name_first = entry.kind == class_fps_teleport_start || entry.kind == class_fps_teleport_end;
    props.label("ABOUT", unfolded);
    if (!name_first) props.info(entry.info);
    props.string("object_name", "NAME", uid);
    if (name_first) props.info(entry.info);

    // The types that return here do not listen to switches.
    switch (entry.kind) {
    case class_fps_player: return add_player_records(props);
    case class_fps_door_0:
    case class_fps_door_90: return add_door(props);
    case class_fps_model: return props.model("model", "MODEL");
    case class_fps_design: add_design(props); break;
    case class_fps_weapon:
    case class_fps_ammo:
    case class_fps_medkit:
    case class_fps_key:
    case class_fps_collectable: add_pickup(props, entry.kind); break;
    case class_fps_levelend: add_level_end(props); break;
    case class_fps_teleport_start: add_teleport_start(props); break;
    case class_fps_teleport_end: add_teleport_end(props); break;
    case class_fps_switch: add_switch(props); break;
    case class_fps_enemy:
    // The flag is true for an enemy, which shoots, and false for a monster.
    case class_fps_monster: add_opponent(props, entry.kind == class_fps_enemy); break;
    case class_fps_destroyable_0:
    case class_fps_destroyable_90: add_destroyable(props); break;
    // The static segments end here with nothing but the part about the object. So does any class
    // added later without a case of its own, and because of this default a compiler will hardly
    // point it out.
    default: return;
    }
    // Reached only by the classes that break out of the switch above. A switch object is one of
    // them, so it can listen to another switch.
    add_switch_handling(props);
}

}  // namespace brackwind
