/*
 * Draws a row and answers its taps through a list of parts, each an area with a painting and
 * perhaps an action. The parts are painted in the order in which they were added, while a tap goes
 * to the first one that would act. The record is looked up through a handle to its data object at
 * each use, so a row can outlast that object.
 */
#include "object_editor/sheet/property_control.h"

#include <algorithm>

namespace brackwind {

property_control::property_control(brackwind::stage& stage, std::string name, rect row, app_state& app,
                                   data_object& parent, int prop_index)
    : screen_object(stage, std::move(name), row), app(app), parent_(parent), prop_index_(prop_index) {}

void property_control::add_part(rect area, part_painting painting, action on_tap) {
    parts_.push_back({area, std::move(painting), std::move(on_tap)});
}

void property_control::add_caption() {
    constexpr float caption_width = 452;
    // The card fills the whole row, so the caption must be added before the parts that lie on it.
    // Having no action, it takes no taps from them.
    add_part({0, 0, bounds.w, bounds.h}, [this](painter& paint, rect row, bool) {
        paint.fill_round_rect(row.inset(row_margin, 0), theme::corner, theme::card);
        paint.draw_label(record().name, {caption_left, 0, caption_width, row.h}, theme::row);
    });
}

const property_record& property_control::record() const {
    static const property_record none;
    return parent_ ? parent_->props.records()[prop_index_] : none;
}

void property_control::write(property_value value) {
    if (parent_) parent_->props.records()[prop_index_].value = std::move(value);
}

void property_control::open_picker(room picker, std::optional<int> frame_slot) {
    picker_callback_state& calling = app.picker_callback_state;
    calling.caller = parent_;
    calling.prop_index = prop_index_;
    // Written even when there is no slot, which wipes the slot of an earlier call.
    calling.frame_slot = frame_slot;
    calling.selector_caller_room = stage().current_room();
    stage().enter(picker);
}

bool property_control::would_act(const part& touched) const {
    // A row whose top edge has gone under the header does not act, even where its lower part still
    // shows.
    return touched.on_tap && bounds.y > theme::header_height && app.touch_state.is_tap() &&
           touched.area.contains(pointer() - bounds.corner());
}

void property_control::on_release() {
    const auto touched = std::ranges::find_if(parts_, [this](const part& each) { return would_act(each); });
    if (touched != parts_.end()) touched->on_tap();
}

void property_control::draw(painter& paint) const {
    if (!paint.shows(bounds)) return;
    const auto in_row = paint.moved(bounds.corner());
    for (const part& each : parts_) each.painting(paint, each.area, is_pressed() && would_act(each));
}

void draw_value_field(painter& paint, rect area, std::string_view text, bool held, field_symbol symbol,
                      const text_style& style) {
    constexpr point value_centre{712, 27};
    paint.fill_round_rect({area.x, 4, area.w, 47}, theme::corner, theme::pressed(theme::ink, held));
    // The text stays centred, so the room that the symbol takes at the right is left at the left too.
    const float margin = symbol == field_symbol::at_right ? 48 : 12;
    // A field from 488 to 940 with a symbol leaves 452 - 2 * 48 = 356 for the text, from 534 to
    // 890; the symbol is centred on 918.
    paint.draw_label(text, rect::around(value_centre, area.w - 2 * margin, 47), style.centred());
}

}  // namespace brackwind
