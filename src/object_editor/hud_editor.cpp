// The screen on which the player type's weapons, images and texts are placed and scaled.
#include <algorithm>

#include "core/ui/button.h"
#include "core/ui/hud.h"
#include "core/ui/picture.h"
#include "object_editor/object_screens.h"
#include "object_editor/view_backdrop.h"
#include "platform/base/text.h"

namespace brackwind {
namespace {

enum class hud_tool { move, scale };

// Left edges of the selector buttons, taken by index in add_image_selectors(). Buttons are 36 wide
// and start about 40 apart, which leaves a gap of some 4 units. If a count grew without new
// numbers here, the extra entries would be 0 and their buttons would pile up at the left edge of
// the screen.
constexpr float weapon_selector_lefts[weapon_slot_count] = {173, 213, 253, 293, 333};
constexpr float image_selector_lefts[hud_image_count] = {390, 430, 471, 510, 551, 591, 631, 671, 711, 751};

// A selector button for one text, together with the sample that is drawn in place of a live game
// value while the layout is edited.
struct text_selector {
    const char* caption;
    std::string_view sample;
    rect area;
};

// In the order of `hud_text_kind`.
constexpr text_selector text_selectors[hud_text_count] = {
    {"Weapon name", "weapon", rect::spanning(172, 47, 306, 83)},
    {"Total ammo", "100", rect::spanning(322, 47, 440, 83)},
    {"Cartridge ammo", "25", rect::spanning(453, 47, 612, 83)},
    {"Health", "100", rect::spanning(627, 47, 695, 83)},
    {"Score", "25000", rect::spanning(710, 47, 786, 83)},
};

// One direction of the pad. The signs follow the screen, where y grows downwards, so up is -1.
// apply() uses the pair as a direction when moving and its sum as a sign when scaling.
struct arrow {
    const char* name;
    icon symbol;
    rect area;
    int dx;
    int dy;
};

// The arrow buttons keep references to these entries, so the table has to stay at namespace scope
// and not become a local of add_pad().
constexpr arrow arrows[] = {
    {"btn_hud_up", icon::arrow_up, rect::spanning(443, 156, 516, 229), 0, -1},
    {"btn_hud_down", icon::arrow_down, rect::spanning(443, 320, 516, 393), 0, 1},
    {"btn_hud_left", icon::arrow_left, rect::spanning(278, 238, 351, 311), -1, 0},
    {"btn_hud_right", icon::arrow_right, rect::spanning(607, 238, 680, 311), 1, 0},
};

// The middle row of the pad runs from left to right without overlap: left arrow 278 to 351, Move
// 361 to 434, Done 443 to 516, Scale 525 to 598, right arrow 607 to 680. The two tool areas serve
// both as button bounds and as the highlight of the active tool.
constexpr rect move_tool_area = rect::spanning(361, 238, 434, 311);
constexpr rect scale_tool_area = rect::spanning(525, 238, 598, 311);
constexpr rect done_area = rect::spanning(443, 239, 516, 312);

// The two buttons that change a step, and where its number stands between them.
struct step_setting {
    const char* name;
    std::string_view caption;
    // A pointer to member lets the same drawing and button code serve both steps. The numbers live
    // in the app state, so they outlast this screen.
    int editor_selection::*step;
    rect down;
    rect up;
    point centre;
};

constexpr step_setting step_settings[] = {
    {"btn_hud_move_step",
     "MOVE STEP",
     &editor_selection::hud_editor_move_step,
     rect::spanning(326, 201, 364, 232),
     rect::spanning(401, 201, 439, 232),
     {381, 218}},
    {"btn_hud_scale_step",
     "SCALE STEP",
     &editor_selection::hud_editor_scale_step,
     rect::spanning(574, 201, 612, 232),
     rect::spanning(648, 201, 685, 232),
     {625, 218}},
};
// Both the amount by which a step changes and the smallest step allowed, so a step can never reach
// 0 and leave the arrows without effect.
constexpr int step_grain = 5;
constexpr int largest_step = 100;

// The opacity of the selected element, counted in hundredths so that it never drifts.
class blink {
public:
    // Runs 100, 95 and so on down to 45, where the value falls below 50 and the direction turns.
    // It then climbs to 100, and the next addition gives 105, which turns the direction again and
    // is cut back to 100. One round takes 23 calls, and the opacity stays between 0.45 and 1.
    void advance() {
        hundredths_ += speed_;
        if (hundredths_ > 100 || hundredths_ < 50) speed_ = -speed_;
        hundredths_ = std::min(hundredths_, 100);
    }
    float opacity() const { return static_cast<float>(hundredths_) / 100; }

private:
    int hundredths_ = 100;
    int speed_ = -5;
};

// One thing that can be selected. `place` points into the layout held by hud_edit_main, so copies
// of an element all edit the same place, and none may outlive that layout.
struct element {
    hud_place* place;
    std::string title;
    rect selector;
    bool is_text;
    bool is_seen;  // whether it has a tile, or is switched on
};

// What lies under the buttons.
void draw_panel(painter& paint, std::string_view status) {
    constexpr rect plates[] = {{164, 8, 631, 146}, {266, 130, 428, 190}, {435, 300, 90, 102}};
    constexpr text_style heading = theme::caption.sized(14).colored(theme::grey).centred();
    for (const rect plate : plates) paint.fill_round_rect(plate, 1.5f * theme::corner, theme::ink);
    paint.draw_label(status, {172, 14, 615, 26}, theme::row.sized(18).centred());
    paint.draw_text("WEAPONS", {271, 142}, heading);
    paint.draw_text("IMAGES", {589, 142}, heading);
    for (const step_setting& each : step_settings) {
        // The field spans from the left edge of the minus button to the right edge of the plus
        // button. For the move step that is x 326 to 439, so the number drawn later stands on the
        // same plate as both buttons.
        const rect field{each.down.x, each.down.y, each.up.right() - each.down.x, each.down.h};
        paint.fill_round_rect(field, theme::corner, theme::card);
        paint.draw_text(each.caption, field.centre() - point{0, 28}, heading);
    }
}

// Works on a copy of the layout, which only the centre button writes back. It draws over the panel.
class hud_edit_main : public screen_object {
public:
    hud_edit_main(brackwind::stage& stage, app_state& app)
        : screen_object(stage, "hud_edit_main", {}, -1),
          app_(app),
          player_(app.editor_selection.current_object->props) {
        // Until load() has run there is no layout and there are no buttons. draw() returns early
        // in that time, and nothing can be selected.
        after(2, [this] { load(); });
    }

    void end_step() override { blink_.advance(); }

    void draw(painter& paint) const override {
        if (!is_loaded_) return;
        constexpr color highlight = theme::amber.faded(0.3f);
        paint.fill_round_rect(tool_ == hud_tool::move ? move_tool_area : scale_tool_area, theme::corner,
                              highlight);
        if (selected_) paint.fill_round_rect(selected_->selector, theme::corner, highlight);
        for (const step_setting& each : step_settings) {
            // Read afresh through the member pointer at each draw, so a press on a step button
            // shows at once.
            paint.draw_text(std::to_string(app_.editor_selection.*each.step), each.centre,
                            text_style{&system_fonts.front().face, game_text_size / 2}.centred());
        }
        draw_elements(paint);
    }

private:
    void load() {
        // The layout has to be filled before any selector is added, because the selectors take the
        // addresses of its places.
        layout_ = read_hud_layout(player_, app_.project_store.palette);
        is_loaded_ = true;
        stage().add<picture>("hud_panel", [this](painter& paint) { draw_panel(paint, status()); });
        add_image_selectors("btn_hud_weapon", "Weapon ", layout_.weapons, weapon_selector_lefts);
        add_image_selectors("btn_hud_image", "Image ", layout_.images, image_selector_lefts);
        for (int number = 0; number < hud_text_count; ++number) {
            // Text and selector are paired by index alone, so both arrays must keep the same
            // order.
            hud_text& text = layout_.texts[number];
            const text_selector& selector = text_selectors[number];
            add_selector("btn_hud_text", selector.caption,
                         {&text.place, selector.caption, selector.area, true, text.shown});
        }
        add_pad();
        for (const step_setting& each : step_settings) {
            add_step_button(each, "_down", each.down, icon::minus, -step_grain);
            add_step_button(each, "_up", each.up, icon::plus, step_grain);
        }
    }

    void add_image_selectors(const char* name, const std::string& title, std::span<hud_image> images,
                             std::span<const float> lefts) {
        // `lefts` must have at least as many entries as `images`. Numbers start at 1 for the user,
        // so row 0 becomes "Weapon 1" or "Image 1". A negative tile marks the element as not seen.
        for (std::size_t row = 0; row < images.size(); ++row) {
            const std::string number = std::to_string(row + 1);
            add_selector(
                name, number,
                {&images[row].place, title + number, {lefts[row], 95, 36, 36}, false, images[row].tile >= 0});
        }
    }

    // An element that is not seen has a dimmed button, but can be placed all the same.
    void add_selector(const char* name, std::string caption, const element& chosen) {
        // The action holds its own copy of `chosen`, since the argument is a temporary of the
        // caller. `seen` can be fixed here because nothing on this screen switches an element on
        // or off or changes its tile.
        stage()
            .add<button>(name, chosen.selector, button_look{std::move(caption)},
                         [this, chosen] { selected_ = chosen; })
            .dimmed_when([seen = chosen.is_seen] { return !seen; });
    }

    void add_pad() {
        const auto stacked = [](const char* caption, icon symbol, button_style style) {
            return button_look{.caption = caption, .symbol = symbol, .style = style, .stacked = true};
        };
        stage().add<button>("btn_hud_move_tool", move_tool_area,
                            stacked("Move", icon::cursor_move, button_style::quiet),
                            [this] { tool_ = hud_tool::move; });
        stage().add<button>("btn_hud_scale_tool", scale_tool_area,
                            stacked("Scale", icon::arrow_expand, button_style::quiet),
                            [this] { tool_ = hud_tool::scale; });
        for (const arrow& each : arrows) {
            stage()
                .add<button>(each.name, each.area, button_look{.symbol = each.symbol},
                             [this, &each] { apply(each); })
                .dimmed_when([this] { return !selected_; });
        }
        // Writes the places into the player's property table first and then returns to the room
        // that opened this screen. Saving is left to the object editor's back button. The back key
        // does the same as Done, so it keeps the changes too.
        stage()
            .add<button>("btn_hud_done", done_area, stacked("Done", icon::check, button_style::primary),
                         [this] {
                             write_hud_places(layout_, player_);
                             stage().enter(app_.picker_callback_state.selector_caller_room);
                         })
            .also_on_back_key();
    }

    void add_step_button(const step_setting& setting, const char* ending, rect area, icon symbol,
                         int change) {
        // Refers to the number in the app state, not to a local, so the action may keep it. The
        // clamp holds the ends: 5 - 5 gives 0 and becomes 5 again, and 100 + 5 stays 100.
        int& step = app_.editor_selection.*setting.step;
        stage().add<button>(std::string(setting.name) + ending, area, button_look{.symbol = symbol},
                            [&step, change] { step = std::clamp(step + change, step_grain, largest_step); });
    }

    // Changes the selected place directly in the working layout, so the next draw shows it. With a
    // move step of 10, the up arrow has dy -1 and takes 10 from y.
    void apply(const arrow& pressed) {
        if (!selected_) return;
        hud_place& place = *selected_->place;
        const editor_selection& steps = app_.editor_selection;
        if (tool_ == hud_tool::move) {
            place.x += pressed.dx * steps.hud_editor_move_step;
            place.y += pressed.dy * steps.hud_editor_move_step;
            return;
        }
        // Just one of dx and dy is nonzero in each arrow, so the sum is 1 for right and down,
        // which enlarge, and -1 for left and up, which shrink.
        const int growth = pressed.dx + pressed.dy;
        if (growth > 0 || selected_->is_text || place.scale > 1)
            place.scale += growth * steps.hud_editor_scale_step;
    }

    // The line at the top of the panel, built anew each time the panel is painted. An unseen third
    // image, for example, starts with "Image 3 (no texture)", followed by its position and scale.
    std::string status() const {
        if (!selected_) return "Choose a text, a weapon or an image, then use the arrows.";
        const hud_place& place = *selected_->place;
        const char* const absence = selected_->is_text ? " (switched off)" : " (no texture)";
        return selected_->title + (selected_->is_seen ? "" : absence) + "   x " + number_text(place.x) +
               "   y " + number_text(place.y) + "   scale " + number_text(place.scale) + "%";
    }

    void draw_elements(painter& paint) const {
        const texture& sheet = app_.project_store.texture_sprite;
        // Compares addresses, not values: two elements may well have the same position and scale,
        // but only one is selected.
        const auto is_selected = [&](const hud_place& place) {
            return selected_ && selected_->place == &place;
        };
        const auto opacity = [&](const hud_place& place) {
            return is_selected(place) ? blink_.opacity() : 1;
        };
        // Of the weapons, just the selected one is drawn, and it is not given the blinking
        // opacity. With no weapon selected, none appears. The loops for images and texts go
        // through all of them and blink the selected one.
        for (const hud_image& weapon : layout_.weapons) {
            if (is_selected(weapon.place)) weapon.draw(paint, sheet);
        }
        for (const hud_image& image : layout_.images) image.draw(paint, sheet, opacity(image.place));
        // The counter keeps step with the loop, so that each text gets the sample of its own kind.
        for (int number = 0; const hud_text& text : layout_.texts)
            text.draw(paint, text_selectors[number++].sample, opacity(text.place));
    }

    app_state& app_;
    property_table& player_;
    // The buttons and `selected_` hold pointers into this object. Reading it again or moving its
    // contents after load() would break them.
    hud_layout layout_;
    bool is_loaded_ = false;
    hud_tool tool_ = hud_tool::move;
    // Empty until the first selector is tapped, and from then on replaced but never cleared.
    std::optional<element> selected_;
    blink blink_;
};

}  // namespace

void build_hud_editor(stage& stage, app_state& app) {
    add_view_backdrop(stage);
    stage.add<hud_edit_main>(app);
}

}  // namespace brackwind
