/*
 * Lays out, draws and serves the dialog that is current in the queue. Both step() and draw()
 * derive their rectangles from layout_of(), so what is seen and what answers the finger agree
 * without a stored layout. step() moves the caret or settles the dialog, and keeps the pointer and
 * a frame count, from which draw() later takes the held look of the buttons and the blinking of
 * the caret.
 */
#include "core/ui/dialog_box.h"

#include <algorithm>
#include <cmath>

#include "core/ui/button.h"
#include "platform/base/text.h"

namespace brackwind {
namespace {

constexpr float box_width = 656;
constexpr float margin = 32;
constexpr float control_height = 60;
constexpr float button_width = 176;
constexpr float field_padding = 16;
constexpr text_style prompt_style = theme::strong.sized(24);
// Serves for measuring as well as drawing; with two different styles the caret would drift away
// from its character.
constexpr text_style typed_style = theme::row.sized(26).aligned(align::start, align::centre);

}  // namespace

dialog_box::layout dialog_box::layout_of(const dialog& shown) const {
    constexpr float inner_width = box_width - 2 * margin;
    layout made{fonts_.wrapped(with_line_breaks(shown.prompt), prompt_style, inner_width)};
    // A wrapped prompt with two line breaks counts as three lines.
    const float prompt_height =
        std::ceil(prompt_style.line_height() * static_cast<float>(1 + std::ranges::count(made.prompt, '\n')));
    const float field_room = shown.takes_text() ? control_height + 2 * theme::gap : 0;
    // The three margins lie above the prompt, over the buttons and below them. A prompt 60 high
    // without a field gives 60 + 0 + 60 + 96 = 216.
    made.box = rect::around({design_space.w / 2, 296}, box_width,
                            prompt_height + field_room + control_height + 3 * margin);

    const rect inner = made.box.inset(margin);
    if (shown.takes_text())
        made.field = {inner.x, inner.y + prompt_height + 2 * theme::gap, inner.w, control_height};
    made.confirm = {inner.right() - button_width, inner.bottom() - control_height, button_width,
                    control_height};
    if (shown.kind != dialog_kind::message)
        made.refuse = made.confirm.moved({-button_width - 2 * theme::gap, 0});
    return made;
}

float dialog_box::width_before(const typed_line& line, std::size_t place) const {
    // The place counts characters, not bytes, so the line is cut first and encoded afterwards.
    return fonts_.text_width(encode_utf8(line.characters.substr(0, place)), typed_style);
}

float dialog_box::text_left(const typed_line& line, rect field) const {
    // The field is 592 wide, which leaves 560 for text. With 500 before the caret the text starts
    // at the padding; with 700 it starts 124 left of the field, and the caret stands at the right
    // padding.
    return std::min(field.x + field_padding, field.right() - field_padding - width_before(line, line.caret));
}

void dialog_box::step(dialog_queue& dialogs, const finger& pointer) {
    ++frames_;
    pointer_ = pointer;
    // A dialog must be current here, as the result is used without a test.
    typed_line& line = dialogs.current()->line;
    const layout places = layout_of(*dialogs.current());

    if (pointer.pressed && places.field.contains(pointer.position)) {
        // Measured before the caret moves, since text_left() depends on the caret. The quarter of
        // the text size, 6.5, lets a tap on the first part of a character land before it: with
        // characters 12 wide, a tap 18 into the text wants 11.5 and stops after one, a tap 20 in
        // wants 13.5 and stops after two.
        const float wanted = pointer.position.x - text_left(line, places.field) - typed_style.size / 4;
        line.edit(edit_key::home);
        while (line.caret < line.characters.size() && width_before(line, line.caret) < wanted)
            line.edit(edit_key::right);
    }
    // Only the place of the release counts; the press may have begun elsewhere.
    if (pointer.released && places.confirm.contains(pointer.position)) dialogs.confirm();
    if (pointer.released && places.refuse.contains(pointer.position)) dialogs.refuse();
}

void dialog_box::draw_field(painter& paint, const typed_line& line, rect field) const {
    paint.fill_round_rect(field, theme::corner, theme::ink);
    paint.stroke_round_rect(field, theme::corner, 2, theme::amber);
    // Kept in a variable to the end of the method, because the text and the caret drawn below may
    // reach past the field.
    const auto inside = paint.clipped(field.inset(theme::gap, 2));
    const float left = text_left(line, field);
    const rect band = field.inset(0, 13);
    if (line.all_selected)
        paint.fill_rect({left, band.y, width_before(line, line.characters.size()), band.h}, theme::raised);
    paint.draw_text(encode_utf8(line.characters), {left, field.centre().y}, typed_style);
    // The caret shows in the first 40 frames of every frames_per_second.
    if (frames_ % frames_per_second < 40)
        paint.fill_rect({left + width_before(line, line.caret), band.y, 2, band.h}, theme::amber);
}

void dialog_box::draw(painter& paint, const dialog& shown) const {
    const layout places = layout_of(shown);
    paint.fill_rect(design_space, theme::veil);
    paint.fill_round_rect(places.box, 2 * theme::corner, theme::card);
    paint.stroke_round_rect(places.box, 2 * theme::corner, 2, theme::panel);
    paint.draw_text(places.prompt, places.box.inset(margin).corner(), prompt_style);
    if (shown.takes_text()) draw_field(paint, shown.line, places.field);

    const bool question = shown.kind == dialog_kind::question;
    // draw() gets no finger, so the held look comes from the one that the last step() kept.
    const auto state_of = [&](rect area) {
        return button_state{pointer_.held && area.contains(pointer_.position)};
    };
    draw_button(paint, places.refuse, {question ? "No" : "Cancel"}, state_of(places.refuse));
    draw_button(paint, places.confirm, {.caption = question ? "Yes" : "OK", .style = button_style::primary},
                state_of(places.confirm));
}

}  // namespace brackwind
