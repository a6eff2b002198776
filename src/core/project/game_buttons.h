// The on-screen buttons of a level run, as the game settings know them.
#pragma once

#include <string>
#include <string_view>

#include "art/look/game_button_art.h"
#include "core/project/property.h"
#include "platform/input/input.h"

namespace brackwind {

// The record under `key` says whether the button is shown; `key` followed by "_x" and "_y" gives its centre.
struct game_button {
    std::string_view key;
    std::string_view name;
    std::string_view short_name;
    game_button_image image;
    int key_code;
    int fps_x;  // its first place in a game of the genre "fps"
    int fps_y;

    // Where the game settings have it, in the run's space.
    rect area(const property_table& settings) const {
        const auto stored = [&](const char* ending) {
            return static_cast<float>(settings.whole(std::string(key) + ending));
        };
        return rect::around({stored("_x"), stored("_y")}, game_button_size, game_button_size);
    }
};

inline constexpr game_button game_buttons[] = {
    {"controller_w1", "WEAPON 1", "W1", game_button_image::weapon_1, key::keypad_0 + 1, 30, 30},
    {"controller_w2", "WEAPON 2", "W2", game_button_image::weapon_2, key::keypad_0 + 2, 80, 30},
    {"controller_w3", "WEAPON 3", "W3", game_button_image::weapon_3, key::keypad_0 + 3, 130, 30},
    {"controller_w4", "WEAPON 4", "W4", game_button_image::weapon_4, key::keypad_0 + 4, 180, 30},
    {"controller_w5", "WEAPON 5", "W5", game_button_image::weapon_5, key::keypad_0 + 5, 230, 30},
    {"controller_reload", "RELOAD", "RELOAD", game_button_image::reload, key::control, 450, 230},
    {"controller_shoot", "SHOOT", "SHOOT", game_button_image::shoot, key::space, 400, 270},
};

}  // namespace brackwind
