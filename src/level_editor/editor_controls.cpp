/*
 * Holds touch controls of the level editor and draws the two boxes that show the current object
 * type and texture. The layer selector and the toggle write straight into a variable of their
 * owner through a reference, and drawing reads the same variable, so a change made elsewhere shows
 * too; that variable must outlive the control. The delete tool instead counts calls of on_hold and
 * runs an action when the count is full.
 */
#include "level_editor/editor_controls.h"

#include <algorithm>

#include "art/look/marks.h"

namespace brackwind {
namespace {

struct layer_button {
    int height;
    const char* caption;
    rect area;
};

constexpr layer_button layer_buttons[] = {
    {0, "Ground", rect::spanning(57, 9, 155, 40)},
    {32, "Middle", rect::spanning(162, 9, 260, 40)},
    {64, "Top", rect::spanning(265, 9, 363, 40)},
};
// Spans the three buttons with the gaps between them; a release in a gap, such as at x 158,
// matches no button and leaves the layer as it is.
constexpr rect all_layer_buttons = rect::spanning(57, 9, 363, 40);

constexpr int frames_to_delete = 60;

// Of the two boxes.
constexpr text_style caption_style = theme::caption.sized(14).centred();

// On a card of its own, since the picture above may reach under it.
void draw_box_caption(painter& paint, rect box, std::string_view caption) {
    const rect place{box.x + 2, box.bottom() - 27, box.w - 4, 22};
    // The card is as wide as its caption plus a gap on both sides, but no wider than the box less
    // 4.
    const float width = std::min(paint.text_width(caption, caption_style) + 2 * theme::gap, place.w);
    paint.fill_round_rect(rect::around(place.centre(), width, place.h), theme::corner, theme::card);
    paint.draw_label(caption, place, caption_style);
}

}  // namespace

led_layer_select::led_layer_select(brackwind::stage& stage, int& led_height)
    : screen_object(stage, "led_layer_select", all_layer_buttons), led_height_(led_height) {}

void led_layer_select::on_release() {
    for (const layer_button& layer : layer_buttons) {
        if (layer.area.contains(pointer())) led_height_ = layer.height;
    }
}

void led_layer_select::draw(painter& paint) const {
    draw_icon(paint, icon::layers, {bounds.x / 2, bounds.centre().y}, 30, theme::grey);
    for (const layer_button& layer : layer_buttons) {
        draw_button(paint, layer.area, {layer.caption},
                    {.held = stage().held_in(layer.area), .selected = layer.height == led_height_});
    }
}

led_tool_delete::led_tool_delete(brackwind::stage& stage, rect bounds, action on_held)
    : screen_object(stage, "led_tool_delete", bounds), on_held_(std::move(on_held)) {}

void led_tool_delete::on_hold() {
    // The count stops at 60, and only the step from 59 to 60 runs the action, so holding on does
    // not repeat it.
    if (hold_ < frames_to_delete && ++hold_ == frames_to_delete) on_held_();
}

void led_tool_delete::draw(painter& paint) const {
    const bool counting = hold_ > 0;
    paint.fill_round_rect(bounds, theme::corner, theme::pressed(theme::raised, counting));
    if (counting) {
        // Multiplying by bounds.h first keeps the division in floats; at 30 of 60 frames the lower
        // half is filled.
        const float filled = bounds.h * hold_ / frames_to_delete;
        // The whole button shape is painted red under a clip, which keeps its round corners
        // however far it is filled.
        const auto clipped = paint.clipped({bounds.x, bounds.bottom() - filled, bounds.w, filled});
        paint.fill_round_rect(bounds, theme::corner, theme::red);
    }
    draw_button(paint, bounds,
                {"Hold", icon::delete_, button_style::bare, counting ? white : theme::red, true});
}

panel_toggle::panel_toggle(brackwind::stage& stage, std::string name, rect bounds, std::string caption,
                           bool& value)
    : button(stage, std::move(name), bounds, {std::move(caption)}, [&value] { value = !value; }),
      value_(value) {}

void panel_toggle::draw(painter& paint) const {
    paint.fill_round_rect(bounds, theme::corner, theme::pressed(theme::card, is_pressed()));
    draw_checkbox(paint, rect::around({bounds.x + 27, bounds.centre().y}, 32, 32), value_);
    paint.draw_label(look.caption, {bounds.x + 54, bounds.y, bounds.w - 58, bounds.h}, theme::row.sized(18));
}

void draw_current_object(painter& paint, rect area, const app_state& app, bool held) {
    // Without a current object type the box shows nothing, though a tap on it still opens the palette.
    const auto& object = app.editor_selection.current_object;
    if (!object) return;
    paint.fill_round_rect(area, theme::corner, theme::pressed(theme::card, held));
    // The offset of 64 does not follow the size of `area`; it is the centre of a box 128 wide and
    // high.
    draw_preview(paint, object->entry().preview_sprite, area.corner() + point{64, 64}, 3);
    draw_box_caption(paint, area, object->object_type);
}

void draw_current_texture(painter& paint, rect area, const app_state& app, bool held) {
    const int tile = app.editor_selection.current_sprite;
    draw_framed_tile(paint, app.project_store.texture_sprite, tile, area);
    if (!is_tile(tile)) draw_missing_texture(paint, rect::around({area.centre().x, area.y + 53}, 72, 72));
    // Comes before the caption, so that the caption's card is not lightened with the tile.
    if (held) paint.fill_rect(area, white.faded(0.2f));

    draw_box_caption(paint, area, is_tile(tile) ? "TEXTURE" : "NO TEXTURE");
}

}  // namespace brackwind
