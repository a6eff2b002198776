// All that lies flat over the player's view: stick marks, darkness or torch, the red tint and the HUD.
#pragma once

#include "core/ui/hud.h"
#include "runtime/actors/world.h"

namespace brackwind {

class player_overlay {
public:
    player_overlay(hud_layout hud, const level_build_state& built);

    // In the run's space.
    void draw(painter& paint, const player& self, const game_run_state& game, const texture& sheet) const;

private:
    void draw_weapon(painter& paint, const player& self, int slot, const texture& sheet) const;
    void draw_weapon_texts(painter& paint, const player& self, const game_run_state& game) const;

    hud_layout hud_;
    float darkness_ = 0;
    texture torch_;  // empty unless the level is lit by the torch alone
};

}  // namespace brackwind
