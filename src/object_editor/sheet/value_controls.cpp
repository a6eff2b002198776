/*
 * Equips rows that are edited in place, by steps, by a dialog or by a tap. Paintings of editable
 * values read the record each time they run, so an edit shows without a restart. A label row
 * differs: toggling its group restarts the screen, because the rows of the sheet have to be laid
 * out again.
 */
#include "object_editor/sheet/value_controls.h"

#include "art/look/marks.h"
#include "platform/base/text.h"

namespace brackwind {
namespace {

constexpr rect minus_area = rect::between(488, 0, 574, 55);
constexpr rect number_area = rect::between(595, 0, 822, 55);
constexpr rect plus_area = rect::between(854, 0, 940, 55);
constexpr rect text_area = rect::between(488, 0, 940, 55);
constexpr rect checkbox_area = rect::between(685, 0, 756, 55);

// A negative bound does not stop a step.
bool may_step(const property_record& record, int step) {
    // Just the bound in the step's direction is tested: with bounds of 0 and 10, a value of 12 can
    // still go down to 11, but not up.
    const double result = record.value.number() + step;
    return step < 0 ? record.value_min < 0 || result >= record.value_min
                    : record.value_max < 0 || result <= record.value_max;
}

// Here a side is open only when its bound equals `no_bound`; another negative bound limits what is
// typed, though it does not stop a step.
bool may_be_typed(const property_record& record, double number) {
    return (record.value_min == no_bound || number >= record.value_min) &&
           (record.value_max == no_bound || number <= record.value_max);
}

// A value that a tap opens in a dialog, with the pencil that says so.
void draw_typed_value(painter& paint, rect area, std::string_view value, bool held) {
    draw_value_field(paint, area, value, held, field_symbol::at_right);
    draw_icon(paint, icon::pencil, {area.right() - 22, area.centre().y}, 22, theme::grey);
}

void add_step_button(property_control& row, rect area, icon symbol, int step) {
    const auto painting = [&row, symbol, step](painter& paint, rect place, bool held) {
        draw_button(paint, place.inset(0, 3), {.symbol = symbol},
                    {.held = held, .dimmed = !may_step(row.record(), step)});
    };
    row.add_part(area, painting, [&row, step] {
        // A refused step adds 0, so the tap writes the present number back.
        row.write(row.record().value.number() + (may_step(row.record(), step) ? step : 0));
    });
}

void add_stepper(property_control& row) {
    row.add_caption();
    add_step_button(row, minus_area, icon::minus, -1);
    add_step_button(row, plus_area, icon::plus, 1);
}

}  // namespace

void equip_label(property_control& row) {
    label_groups& groups = row.app.project_store.labels;
    const auto painting = [&row, &groups](painter& paint, rect area, bool held) {
        const bool unfolded = groups.is_unfolded(row.record().label_id);
        const color ink = unfolded ? theme::amber : white;
        paint.fill_round_rect(area.inset(row_margin, 0), theme::corner, theme::pressed(theme::panel, held));
        draw_icon(paint, unfolded ? icon::chevron_down : icon::chevron_right, {36, area.h / 2}, 30, ink);
        paint.draw_label(row.record().name, {60, 0, 876, area.h}, theme::strong.colored(ink));
    };
    row.add_part({0, 0, row.bounds.w, row.bounds.h}, painting, [&row, &groups] {
        groups.toggle(row.record().label_id);
        row.stage().restart_screen();
    });
}

void equip_info(property_control& row) {
    row.add_part({0, 0, row.bounds.w, row.bounds.h},
                 [text = with_line_breaks(row.record().name)](painter& paint, rect area, bool) {
                     paint.fill_round_rect(area.inset(row_margin, 0), theme::corner, theme::card);
                     paint.draw_paragraph(text, area.inset(caption_left, 0),
                                          theme::note.sized(20).aligned(align::start, align::centre));
                 });
}

void equip_number(property_control& row) {
    add_stepper(row);
    const auto painting = [&row](painter& paint, rect area, bool held) {
        draw_typed_value(paint, area, row.record().value.text(), held);
    };
    row.add_part(number_area, painting, [&row] {
        // The limits are tested when the answer comes; a number outside them is dropped and the
        // record keeps its value. The row is held by reference and must still exist then.
        row.stage().ask_number(row.record().name, row.record().value.number(), [&row](double number) {
            if (may_be_typed(row.record(), number)) row.write(number);
        });
    });
}

void equip_list(property_control& row) {
    add_stepper(row);
    // This part has no action: the choice is changed by the two step buttons alone.
    row.add_part(number_area, [&row](painter& paint, rect area, bool) {
        // The choices are looked up by the record's control, which lets one function serve doors,
        // weapons and the other list kinds.
        const auto choices = choices_of(row.record().control);
        draw_value_field(paint, area, nearest_row(choices, row.record().value.whole()), false);
    });
}

void equip_text(property_control& row) {
    row.add_caption();
    const auto painting = [&row](painter& paint, rect area, bool held) {
        draw_typed_value(paint, area, row.record().value.text(), held);
    };
    row.add_part(text_area, painting, [&row] {
        row.stage().ask_text(row.record().name, row.record().value.text(), [&row](const std::string& text) {
            // An empty answer leaves the record as it was, so a text cannot be emptied here.
            if (!text.empty()) row.write(text);
        });
    });
}

void equip_checkbox(property_control& row) {
    row.add_caption();
    // Any number but 0 counts as on, and a tap writes 0 or 1: a value of 5 shows as on and becomes
    // 0.
    const auto is_on = [&row] { return row.record().value.number() != 0; };
    const auto painting = [is_on](painter& paint, rect, bool held) {
        draw_checkbox(paint, rect::around({722, 27}, 44, 44), is_on(), held);
    };
    row.add_part(checkbox_area, painting, [&row, is_on] { row.write(is_on() ? 0 : 1); });
}

}  // namespace brackwind
