/*
 * Draws the small labels, switches and number fields of the block editor from the values handed
 * in, and keeps no state of its own.
 */
#include "model_maker/editor_looks.h"

#include "platform/base/text.h"

namespace brackwind {

void draw_heading(painter& paint, std::string_view text, rect area, color accent, align across) {
    paint.draw_label(text, area, theme::caption.sized(14).colored(accent).aligned(across, align::centre));
}

void draw_hint(painter& paint, std::string_view text, rect area) {
    paint.draw_text(text, area.centre(), theme::note.sized(16).centred());
}

void draw_toggle(painter& paint, rect area, std::string_view word, color accent, button_state state) {
    // Switched on, the accent fills it under dark ink; switched off, it is a raised grey with
    // white text. Holding only alters the fill.
    paint.fill_round_rect(area, theme::corner,
                          theme::pressed(state.selected ? accent : theme::raised, state.held));
    paint.draw_text(word, area.centre(), theme::small.colored(state.selected ? theme::ink : white).centred());
}

void draw_number_field(painter& paint, rect area, std::string_view label, double value, bool held) {
    constexpr float label_height = 22;
    // The label takes the 22 units above `area`, which a layout has to leave free.
    paint.draw_label(label, {area.x, area.y - label_height, area.w, label_height}, theme::small.centred());
    paint.fill_round_rect(area, theme::corner, theme::pressed(theme::ink, held));

    // The number is measured at size 19 within the field less 3 at each side, and falls back to
    // the small style when wider. A field 60 wide leaves 54 for it.
    const std::string text = number_text(value);
    const rect room = area.inset(3, 0);
    const text_style usual = theme::row.sized(19);
    const text_style style = paint.text_width(text, usual) <= room.w ? usual : theme::small;
    paint.draw_label(text, room, style.centred());
}

}  // namespace brackwind
