/*
 * Draws buttons and runs their actions. `draw_button` picks a face and then one of three layouts,
 * and needs no button object, only a look and a state. A `button` is set up by chained calls that
 * store tests and a caption source, which `draw` asks anew each time, so the look follows the
 * program's state without being told. Presses, holds and releases all go to `act_at`, which lets
 * only the chosen one through.
 */
#include "core/ui/button.h"

#include <algorithm>

namespace brackwind {
namespace {

color face_of(button_style style) {
    switch (style) {
    case button_style::raised: return theme::raised;
    case button_style::quiet: return theme::panel;
    case button_style::primary: return theme::amber;
    case button_style::field: return theme::ink;
    case button_style::bare: break;
    }
    return white.faded(0);
}

// In an area 200 wide with a symbol, the caption runs from 16 to 156 and the symbol is centred on
// 176; without a symbol the caption runs to 184.
void draw_field_content(painter& paint, rect area, const button_look& look) {
    const float symbol_room = look.symbol ? 28 : 0;
    paint.draw_label(look.caption, {area.x + 16, area.y, area.w - 32 - symbol_room, area.h},
                     theme::row.sized(look.text_size > 0 ? look.text_size : 24));
    if (look.symbol) draw_icon(paint, *look.symbol, {area.right() - 24, area.centre().y}, 26, theme::grey);
}

// Needs a symbol, which the caller tests for. At a height of 80 the symbol is 32 high, from 13 to
// 45, and the caption takes 48 to 68; below a height of 60 the symbol shrinks to leave the caption
// its room.
void draw_stacked_content(painter& paint, rect area, const button_look& look, color text, color symbol) {
    const float size = std::min(32.0f, area.h - 28);
    const float top = area.centre().y - (size + 22) / 2;
    draw_icon(paint, *look.symbol, {area.centre().x, top + size / 2}, size, symbol);
    paint.draw_label(look.caption, {area.x + 2, top + size + 3, area.w - 4, 20},
                     theme::caption.sized(look.text_size > 0 ? look.text_size : 14).colored(text).centred());
}

void draw_inline_content(painter& paint, rect area, const button_look& look, color text, color symbol) {
    const float fitted = area.h >= 60 ? 21 : area.h >= 40 ? 18 : 16;
    const text_style style = theme::strong.sized(look.text_size > 0 ? look.text_size : fitted).colored(text);
    if (!look.symbol) return paint.draw_label(look.caption, area.inset(4, 0), style.centred());
    if (look.caption.empty())
        return draw_icon(paint, *look.symbol, area.centre(), std::min({32.0f, area.w - 4, area.h - 4}),
                         symbol);

    const float size = style.size * 4 / 3;
    // Three gaps: one between symbol and caption and one at each end, so a long caption is
    // narrowed instead of pushing the symbol out of the area.
    const float text_width = std::min(paint.text_width(look.caption, style), area.w - size - 3 * theme::gap);
    const float left = area.centre().x - (size + theme::gap + text_width) / 2;
    draw_icon(paint, *look.symbol, {left + size / 2, area.centre().y}, size, symbol);
    paint.draw_label(look.caption, {left + size + theme::gap, area.y, text_width, area.h}, style);
}

}  // namespace

void draw_button(painter& paint, rect area, const button_look& look, button_state state) {
    if (!paint.shows(area)) return;
    const auto faded = paint.faded(state.dimmed ? 0.4f : 1);
    // Dark text would not be readable on faded amber.
    const bool muted = state.dimmed && look.style == button_style::primary;
    // Selection is asked first, so it gives an amber face in any style, dimmed or not.
    const color face = state.selected ? theme::amber : muted ? theme::raised : face_of(look.style);
    paint.fill_round_rect(area, theme::corner, theme::pressed(face, state.held));

    // Follows the face in use, not the style: a muted primary button gets white text, a selected
    // quiet one gets ink.
    const bool on_amber = face == theme::amber;
    const color text = on_amber ? theme::ink : white;
    const color symbol = on_amber ? theme::ink : look.symbol_color;
    if (look.style == button_style::field) return draw_field_content(paint, area, look);
    // A stacked look without a symbol falls through to the inline layout.
    if (look.stacked && look.symbol) return draw_stacked_content(paint, area, look, text, symbol);
    draw_inline_content(paint, area, look, text, symbol);
}

button::button(brackwind::stage& stage, std::string name, rect bounds, button_look look, action on_tap)
    : screen_object(stage, std::move(name), bounds), look(std::move(look)), on_tap_(std::move(on_tap)) {}

button& button::also_on_back_key() {
    obeys_back_key_ = true;
    return *this;
}

// Replaces the moment set before, so of this and `acting_while_held` the last call counts.
button& button::acting_on_press() {
    acts_at_ = moment::press;
    return *this;
}

button& button::acting_while_held() {
    acts_at_ = moment::hold;
    return *this;
}

button& button::at_depth(int new_depth) {
    depth = new_depth;
    return *this;
}

button& button::selected_when(std::function<bool()> test) {
    is_selected_ = std::move(test);
    return *this;
}

button& button::dimmed_when(std::function<bool()> test) {
    is_dimmed_ = std::move(test);
    return *this;
}

button& button::caption_from(std::function<std::string()> source) {
    caption_source_ = std::move(source);
    return *this;
}

// `is_dimmed_` is not asked here: it changes how the button looks, not whether it acts.
void button::act_at(moment now) {
    if (now == acts_at_ && on_tap_) on_tap_();
}

void button::on_press() {
    act_at(moment::press);
}

void button::on_hold() {
    act_at(moment::hold);
}

void button::on_release() {
    act_at(moment::release);
}

// Acts whatever moment `acts_at_` names, since the back key has no press, hold and release of its
// own here.
void button::on_back_key() {
    if (obeys_back_key_ && on_tap_) on_tap_();
}

void button::draw(painter& paint) const {
    // A copy, because `draw` is const and the caption from the source does not replace the stored
    // one.
    button_look shown = look;
    if (caption_source_) shown.caption = caption_source_();
    draw_button(paint, bounds, shown,
                {is_pressed(), is_selected_ && is_selected_(), is_dimmed_ && is_dimmed_()});
}

}  // namespace brackwind
