// The player type's heads-up display, as a run shows it and as the HUD editor lays it out.
// Places are in the design space; the drawing functions get there by themselves from any other.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/project/palette.h"
#include "core/project/player_template.h"
#include "core/project/property.h"
#include "platform/graphics/painter.h"

namespace brackwind {

// An item's records are its stem followed by "_x", "_y" and "_scale". At a scale of 0 or below it is not
// seen.
struct hud_place {
    std::string stem;
    double x = 0;
    double y = 0;
    double scale = 100;  // percent
};

// A tile whose top left corner lies at its place.
struct hud_image {
    hud_place place;
    int tile = -1;

    rect bounds() const;
    void draw(painter& paint, const texture& sheet, float opacity = 1) const;
    // Another tile in its place: a frame of a weapon's animation.
    void draw_frame(painter& paint, const texture& sheet, int frame_tile, float opacity = 1) const;
};

// A text that is centred on its place.
struct hud_text {
    hud_place place;
    bool shown = false;
    const font_face* face = nullptr;
    color ink;

    // Draws nothing unless it is `shown`.
    void draw(painter& paint, std::string_view text, float opacity = 1) const;
};

// In the order in which they are drawn.
enum class hud_text_kind { weapon_name, total_ammo, cartridge_ammo, health, score };
inline constexpr int hud_text_count = 5;

struct hud_layout {
    std::array<hud_image, weapon_slot_count> weapons;  // with their idle tiles
    std::array<hud_image, hud_image_count> images;
    std::array<hud_text, hud_text_count> texts;

    const hud_text& text(hud_text_kind kind) const { return texts[static_cast<std::size_t>(kind)]; }
};

hud_layout read_hud_layout(const property_table& player, const color_palette& palette);
// Writes the place and scale of every item, and nothing else.
void write_hud_places(const hud_layout& layout, property_table& player);

}  // namespace brackwind
