/*
 * Turns a player type's stored properties into a layout of weapon images, other images and texts,
 * draws these items, and stores their places back. Reading fills each place with the raw numbers;
 * drawing passes them through position_of and enlargement_of, which bound them without changing
 * the layout, so writing returns them unclamped. The stem kept in each place names the records it
 * is written back to, so a layout has to be read before it can be written.
 */
#include "core/ui/hud.h"

#include <algorithm>

#include "art/look/fonts.h"
#include "core/ui/game_text.h"
#include "platform/images/tile_sheet.h"

namespace brackwind {
namespace {

// Indexed by hud_text_kind, so the order has to match that enum: index 3 is both health and
// "show_health".
constexpr std::array<const char*, hud_text_count> text_stems{
    "show_weapon_name", "show_total_ammo", "show_cartridge_ammo", "show_health", "show_score"};

// Stored numbers have no bounds of their own; beyond this one nothing of an item could be made out.
constexpr double farthest = 99999;

point position_of(const hud_place& place) {
    return {static_cast<float>(std::clamp(place.x, -farthest, farthest)),
            static_cast<float>(std::clamp(place.y, -farthest, farthest))};
}

// Turns percent into a factor: 150 gives 1.5, and a negative scale gives 0 rather than a negative
// size.
float enlargement_of(const hud_place& place) {
    return static_cast<float>(std::clamp(place.scale, 0.0, farthest) / 100);
}

text_style style_of(const hud_text& text) {
    return text_style{text.face, game_text_size * enlargement_of(text.place), text.ink}.centred();
}

hud_place read_place(const property_table& player, const std::string& stem) {
    return {stem, player.number(stem + "_x"), player.number(stem + "_y"),
            player.number(stem + "_scale", 100)};
}

void write_place(const hud_place& place, property_table& player) {
    player.set_prop(place.stem + "_x", place.x);
    player.set_prop(place.stem + "_y", place.y);
    player.set_prop(place.stem + "_scale", place.scale);
}

}  // namespace

rect hud_image::bounds() const {
    const point corner = position_of(place);
    const float side = tile_size * enlargement_of(place);
    return {corner.x, corner.y, side, side};
}

void hud_image::draw(painter& paint, const texture& sheet, float opacity) const {
    draw_frame(paint, sheet, tile, opacity);
}

void hud_image::draw_frame(painter& paint, const texture& sheet, int frame_tile, float opacity) const {
    const auto space = paint.in_space(design_space);
    paint.draw_tile(sheet, frame_tile, bounds(), white.faded(opacity));
}

void hud_text::draw(painter& paint, std::string_view text, float opacity) const {
    if (!shown) return;
    const auto space = paint.in_space(design_space);
    paint.draw_text(drawable_game_text(text), position_of(place),
                    style_of(*this).colored(ink.faded(opacity)));
}

hud_layout read_hud_layout(const property_table& player, const color_palette& palette) {
    hud_layout layout;
    for (int slot = 0; slot < weapon_slot_count; ++slot) {
        // A weapon's tile stands under a key of its own, while an image below keeps its tile under
        // the bare stem.
        layout.weapons[slot] = {read_place(player, weapon_key(slot, "hud")),
                                player.whole(weapon_key(slot, "txt_idle"), no_tile)};
    }
    for (int image = 0; image < hud_image_count; ++image) {
        const std::string stem = hud_image_stem(image);
        layout.images[image] = {read_place(player, stem), player.whole(stem, no_tile)};
    }
    for (int text = 0; text < hud_text_count; ++text) {
        const std::string stem = text_stems[text];
        // The bare stem is the record of the flag; suffixed ones hold the rest, such as
        // "show_score_font" and "show_score_color". The layout keeps only a pointer to the face,
        // so that font must outlive it.
        layout.texts[text] = {read_place(player, stem), player.flag(stem),
                              &system_font_in_row(player.whole(stem + "_font")).face,
                              palette[player.whole(stem + "_color", white_entry)]};
    }
    return layout;
}

void write_hud_places(const hud_layout& layout, property_table& player) {
    for (const hud_image& weapon : layout.weapons) write_place(weapon.place, player);
    for (const hud_image& image : layout.images) write_place(image.place, player);
    for (const hud_text& text : layout.texts) write_place(text.place, player);
}

}  // namespace brackwind
