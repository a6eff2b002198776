// One row of a property sheet: the frame that all controls share. A kind of control equips it with parts.
#pragma once

#include "core/state/app_state.h"
#include "core/ui/button.h"

namespace brackwind {

class property_control : public screen_object {
public:
    // It draws in the row's own space: x as on the screen, y from the row's top edge.
    using part_painting = std::function<void(painter&, rect area, bool held)>;

    property_control(brackwind::stage& stage, std::string name, rect row, app_state& app, data_object& parent,
                     int prop_index);

    // `area` is in the row's own space. A part without an action is only looked at.
    void add_part(rect area, part_painting painting, action on_tap = nullptr);
    // The row's card, with the record's caption at its left.
    void add_caption();

    // The data object's record that the row shows. Should the data object end while the row lives, an empty
    // record, which nothing writes.
    const property_record& record() const;
    void write(property_value value);
    // The picker will write this control's record, or one slot of its frame list, and return to this screen.
    void open_picker(room picker, std::optional<int> frame_slot = std::nullopt);

    void on_release() override;
    void draw(painter& paint) const override;

    using screen_object::stage;
    app_state& app;

private:
    struct part {
        rect area;
        part_painting painting;
        action on_tap;
    };
    bool would_act(const part& touched) const;

    handle<data_object> parent_;
    int prop_index_;
    std::vector<part> parts_;
};

// The card of a row, and the place of its caption, keep this far from the screen's sides.
inline constexpr float row_margin = 8;
inline constexpr float caption_left = 24;

// A dark field of a one-line row, within the area in which it acts. Its text is centred on x 712; with a
// symbol, which the caller draws centred 22 from the field's right, the text ends before the symbol.
enum class field_symbol { none, at_right };
void draw_value_field(painter& paint, rect area, std::string_view text, bool held,
                      field_symbol symbol = field_symbol::none, const text_style& style = theme::row);

}  // namespace brackwind
