// The names under which the player type keeps its HUD and its weapon slots.
#pragma once

#include <string>
#include <string_view>

namespace brackwind {

// Slots 0 to 2 are firearms or melee weapons, slot 3 throws grenades, slot 4 drops mines.
inline constexpr int weapon_slot_count = 5;
inline constexpr int firearm_slot_count = 3;
inline constexpr int grenade_slot = 3;
inline constexpr int mine_slot = 4;

// Slot 0 and "ammo" give "w1_ammo".
inline std::string weapon_key(int slot, std::string_view ending) {
    return std::string("w").append(std::to_string(slot + 1)).append("_").append(ending);
}

// A text's records are its stem, and the stem followed by "_font", "_color", "_x", "_y" and "_scale".
struct hud_text_template {
    std::string_view stem;
    std::string_view name;
    int x;
    int y;
};

inline constexpr hud_text_template hud_texts[] = {
    {"show_weapon_name", "DISPLAY WEAPON NAME", 120, 600},
    {"show_health", "DISPLAY HEALTH", 900, 40},
    {"show_total_ammo", "DISPLAY TOTAL AMMO", 260, 600},
    {"show_cartridge_ammo", "DISPLAY CARTRIDGE AMMO", 340, 600},
    {"show_score", "DISPLAY SCORES", 80, 40},
};

inline constexpr int hud_image_count = 10;

// Image 0 gives "hudimage_1"; its place is under that stem followed by "_x", "_y" and "_scale".
inline std::string hud_image_stem(int image) {
    return std::string("hudimage_").append(std::to_string(image + 1));
}

}  // namespace brackwind
