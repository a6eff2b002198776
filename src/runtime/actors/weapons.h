// The player's five weapon slots: selecting, firing, reloading and the shoot animation.
#pragma once

#include "runtime/actors/world.h"

namespace brackwind {

inline bool is_enabled(const weapon_slot& slot) {
    return slot.enabled == 1;
}

// The key that selects a slot.
constexpr int weapon_key_code(int slot) {
    return key::keypad_0 + 1 + slot;
}

// Fills the clip from the reserve, or hands back what it holds too many. Returns whether any went in.
bool fill_clip(weapon_slot& slot);

// The crosshair shown becomes that of a firearm slot, when it has one.
void take_crosshair(player& self, int slot);

void step_weapons(world& world, const input_frame& input);
// Due after each frame has been shown.
void run_animation_clock(shoot_animation& shooting);

}  // namespace brackwind
