// The pictures of a run's on-screen buttons.
#pragma once

#include "platform/base/geometry.h"

namespace brackwind {

class painter;

enum class game_button_image { weapon_1, weapon_2, weapon_3, weapon_4, weapon_5, reload, shoot };

// Of a button's touch area, in the run's space.
inline constexpr float game_button_size = 50;

// In the run's space.
void draw_game_button(painter& paint, game_button_image image, point centre, float opacity,
                      bool held = false);

}  // namespace brackwind
