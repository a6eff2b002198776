/*
 * Paints what lies over the view of the level, from the back to the front: touch sticks, darkness
 * or torch, the red of a hit, the weapon with its crosshair, then the pictures and texts of the
 * display. The constructor settles the lighting once, and draw reads the player and the game state
 * anew each time without changing them.
 */
#include "runtime/actors/player_overlay.h"

#include <algorithm>

#include "art/look/run_art.h"
#include "runtime/actors/weapons.h"

namespace brackwind {
namespace {

constexpr float stick_opacity = 0.4f;
constexpr color hurt_tint = color::rgb(255, 0, 0).faded(0.3f);
constexpr rect crosshair_area = rect::around(run_space.centre(), tile_size, tile_size);

bool has_any_weapon(const game_run_state& game) {
    double sum = 0;
    for (const weapon_slot& slot : game.weapons) sum += slot.enabled;
    return sum > 0;
}

}  // namespace

player_overlay::player_overlay(hud_layout hud, const level_build_state& built) : hud_(std::move(hud)) {
    // A level has either a torch or an even darkness. With a torch, darkness_ isn't set from the
    // ambient value.
    if (built.level_torch) {
        torch_ = make_torch_image(built.level_torch_size);
    } else {
        // The value becomes the opacity of a black sheet, so a higher one is darker: 0.25 covers a
        // quarter, and 1.7 is cut to 1, full black.
        darkness_ = static_cast<float>(std::clamp(built.level_ambient, 0.0, 1.0));
    }
}

void player_overlay::draw(painter& paint, const player& self, const game_run_state& game,
                          const texture& sheet) const {
    for (const touch_role& touch : self.touches) {
        if (touch.walking) draw_stick(paint, touch.position, stick_opacity);
    }
    if (darkness_ > 0) paint.fill_rect(run_space, black.faded(darkness_));
    if (torch_) paint.draw_image(torch_, run_space);
    // The red lasts as long as the hit flag, or for good while health is at 0. A shield suppresses
    // it in both cases.
    if ((game.game_health <= 0 || self.hit.on) && !self.shield.on) paint.fill_rect(run_space, hurt_tint);
    // Until the player's timer has run down there is no weapon and no display, though the lighting
    // above is painted already.
    if (!self.initialized()) return;

    if (is_enabled(game.weapons.at(game.current_weapon)))
        draw_weapon(paint, self, game.current_weapon, sheet);
    for (const hud_image& each : hud_.images) each.draw(paint, sheet);
    if (has_any_weapon(game)) draw_weapon_texts(paint, self, game);
    hud_.text(hud_text_kind::health).draw(paint, std::to_string(game.game_health));
    hud_.text(hud_text_kind::score).draw(paint, std::to_string(game.game_score));
}

void player_overlay::draw_weapon(painter& paint, const player& self, int slot, const texture& sheet) const {
    const hud_image& picture = hud_.weapons.at(slot);
    // The shoot animation belongs to firearms. Other slots keep their resting tile even while it
    // runs.
    const bool shoots = slot < firearm_slot_count && self.shooting.running;
    picture.draw_frame(paint, sheet, shoots ? self.shooting.tile : picture.tile);
    // The slot's own crosshair decides only whether one is shown; which one comes from the player.
    if (self.weapons.at(slot).crosshair_tile != no_tile)
        paint.draw_tile(sheet, self.crosshair_tile, crosshair_area);
}

void player_overlay::draw_weapon_texts(painter& paint, const player& self, const game_run_state& game) const {
    const weapon& traits = self.weapons.at(game.current_weapon);
    const weapon_slot& slot = game.weapons.at(game.current_weapon);
    hud_.text(hud_text_kind::weapon_name).draw(paint, traits.name);
    // A melee weapon shows its name and no ammunition. Of the others, only firearms have loaded
    // rounds to show beside the total.
    if (traits.melee) return;
    hud_.text(hud_text_kind::total_ammo).draw(paint, std::to_string(slot.ammo));
    if (game.current_weapon < firearm_slot_count)
        hud_.text(hud_text_kind::cartridge_ammo).draw(paint, std::to_string(slot.ammo_loaded));
}

}  // namespace brackwind
