/*
 * Lays down the player type's property records in a fixed order: movement and hit settings, the
 * HUD group, two sounds, then one label group for each weapon slot. Keys are built from the
 * header's stems and from weapon_key and hud_image_stem, so code that reads the records has to
 * build them the same way. The order matters beyond looks: the sheet and the saved lines follow
 * it, and copy_from pairs two tables row by row.
 */
#include "core/project/player_template.h"

#include "core/project/palette.h"
#include "core/project/templates.h"

namespace brackwind {
namespace {

using enum fold;

constexpr value_bounds any_place{-99999, 99999};
constexpr value_bounds any_amount{0, 99999};

struct slot_template {
    std::string_view label;
    std::string_view name;
    std::string_view ammo_caption;
    std::string_view use_sound_caption;
    bool melee = false;
};

// Row n supplies slot n, so the rows must stay in step with firearm_slot_count, grenade_slot and
// mine_slot. The melee default is read for the first three rows only.
constexpr slot_template slots[weapon_slot_count] = {
    {"WEAPON 1", "pistol", "    -> AMMO AMOUNT", "SHOOT/ATTACK SOUND"},
    {"WEAPON 2", "gun", "    -> AMMO AMOUNT", "SHOOT/ATTACK SOUND"},
    {"WEAPON 3", "knife", "    -> AMMO AMOUNT", "SHOOT/ATTACK SOUND", true},
    {"GRENADE", "grenade", "    -> NUMBER OF GRANADES", "THROW SOUND"},
    {"MINE", "mine", "    -> NUMBER OR MINES", "DROP SOUND"},
};

// The stem "show_health" gives "show_health_x", "show_health_y" and "show_health_scale".
void add_hud_place(property_builder& props, const std::string& stem, int x, int y) {
    props.position(stem + "_x", "X", x, any_place);
    props.position(stem + "_y", "Y", y, any_place);
    props.position(stem + "_scale", "SCALE", 100, any_amount);
}

void add_hud(property_builder& props) {
    props.label("HUD DESIGN", folded);
    for (const hud_text_template& text : hud_texts) {
        const std::string stem(text.stem);
        props.checkbox(stem, text.name, true);
        props.font(stem + "_font", "    -> FONT");
        props.color(stem + "_color", "    -> COLOR", white_entry);
        add_hud_place(props, stem, text.x, text.y);
    }
    for (int image = 0; image < hud_image_count; ++image) {
        props.sprite(hud_image_stem(image), "IMAGE " + std::to_string(image + 1));
    }
    // A second loop keeps the ten sprite records together, ahead of all the places. Merging the
    // loops would change the order of the records.
    for (int image = 0; image < hud_image_count; ++image)
        add_hud_place(props, hud_image_stem(image), 240, 160);
}

void add_weapon_slot(property_builder& props, int slot) {
    const slot_template& own = slots[slot];
    const bool firearm = slot < firearm_slot_count;
    // Slot 3 and "damage" give "w4_damage". The prefix keeps the five slots' records apart in the
    // one table.
    const auto key = [&](std::string_view ending) { return weapon_key(slot, ending); };

    props.label(own.label, unfolded);
    props.checkbox(key("enabled"), "ENABLED BY DEFAULT", false);
    props.integer(key("ammo"), own.ammo_caption, 25, any_amount);
    props.string(key("name"), "NAME", own.name);
    if (firearm) props.checkbox(key("melee"), "WEAPON IS A MELEE", own.melee);
    props.sprite(key("txt_idle"), firearm ? "HUD IDLE" : "HUD");
    props.position(key("hud_x"), "HUD X", 480, any_place);
    props.position(key("hud_y"), "HUD Y", 400, any_place);
    props.position(key("hud_scale"), "HUD X SCALE", firearm ? 800 : 600, any_amount);
    props.frames(key("txt_use"), firearm ? "HUD ACTION ANIMATION" : "EXPLOSION ANIMATION");
    props.integer(key("animation_speed"), "    -> ANIMATION SPEED", 10, {1, 100});
    if (firearm) {
        props.sprite(key("txt_crosshair"), "CROSSHAIR");
        props.sprite(key("txt_bullet"), "BULLET");
        props.integer(key("damage"), "DAMAGE", 50, any_amount);
        props.integer(key("capacity"), "CARTRIDGE CAPACITY", 25, {1, 99999});
        props.checkbox(key("reload"), "NEED TO RELOAD", false);
        props.sound(key("sound_shoot"), own.use_sound_caption);
        props.sound(key("sound_noclip"), "EMPTY CARTRIDGE SOUND");
        props.sound(key("sound_reload"), "RELOAD SOUND");
    } else {
        // 1 picks "normal", the middle one of the three explosion ranges.
        props.choice(key("range"), "RANGE", control::control_explosion_range, 1);
        props.integer(key("damage"), "DAMAGE", 50, any_amount);
        props.sound(key("sound_shoot"), own.use_sound_caption);
        props.sound(key("sound_explosion"), "EXPLOSION SOUND");
    }
    // The grenade gets no timer records, so reading "w4_timed" gives the caller's default.
    if (slot == mine_slot) {
        props.checkbox(key("timed"), "TIMED EXPLOSION", false);
        props.integer(key("seconds"), "    -> SECONDS TO EXPLODE", 5, {1, 99999});
    }
}

}  // namespace

// The first three records open no group of their own; they join whichever group was opened last
// before this call.
void add_player_records(property_builder& props) {
    props.integer("move_speed", "MOVE SPEED", 4, {0, 40});
    props.checkbox("head_blob", "    -> HEAD MOVING EFFECT", true);
    props.checkbox("show_hit", "HIT EFFECT ON HUD", true);
    add_hud(props);
    props.label("SOUNDS", unfolded);
    props.sound("hurt_sound", "    -> HIT BY ENEMY OR MONSTER");
    props.sound("dead_sound", "    -> KILLED");
    for (int slot = 0; slot < weapon_slot_count; ++slot) add_weapon_slot(props, slot);
}

}  // namespace brackwind
