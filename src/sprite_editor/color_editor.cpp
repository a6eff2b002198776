/*
 * Shows a dialog that mixes one colour through six rows of numbers and a field of hue and
 * saturation. The rows, the field and the swatch share the dialog's mixer: the controls write to
 * it, and the next drawing reads the result back, so no control has to tell another of a change.
 * The drawing colour in the editor state is untouched until OK copies the mixed colour there.
 */
#include "sprite_editor/color_editor.h"

#include "core/ui/header_bar.h"
#include "platform/base/text.h"
#include "sprite_editor/color_mixer.h"
#include "sprite_editor/sed_dialog.h"

namespace brackwind {
namespace {

// One line of the dialog. `top` and `bottom` are shared by its caption, buttons and number, and
// `name` is also the stem of the two buttons' names.
struct component_row {
    color_component component;
    const char* name;
    float top;
    float bottom;
    const char* caption;
    const char* prompt;

    rect between(float left, float right) const { return rect::between(left, top, right, bottom); }
};

constexpr component_row rows[] = {
    {color_component::red, "sed_color_editor_red", 100, 148, "Red", "Red component value"},
    {color_component::green, "sed_color_editor_green", 168, 216, "Green", "Green component value"},
    {color_component::blue, "sed_color_editor_blue", 239, 288, "Blue", "Blue component value"},
    {color_component::hue, "sed_color_editor_hue", 305, 354, "Hue", "Hue value"},
    {color_component::saturation, "sed_color_editor_saturation", 375, 425, "Sat.", "Saturation value"},
    {color_component::value, "sed_color_editor_value", 444, 494, "Value", "Lightness value"},
};

constexpr rect working_color_area = rect::spanning(394, 101, 519, 225);

// Hue runs across it and saturation up it.
class hue_field : public screen_object {
public:
    hue_field(brackwind::stage& stage, color_mixer& mixer)
        : screen_object(stage, "sed_color_editor_field", rect::between(origin.x, origin.y, 924, 491)),
          mixer_(mixer) {}

    // Follows the pointer for as long as it is held. The top of the field is full saturation, so
    // the distance down is taken from the full component.
    void on_hold() override {
        const point within = pointer() - origin;
        mixer_.set_hue_and_saturation(component_at(within.x), full_component - component_at(within.y));
    }

    void draw(painter& paint) const override {
        paint.draw_image(colors_, bounds);
        // Worked out from the mixer at each drawing, so the ring also moves when a row changes the
        // colour.
        const point chosen =
            origin + point{length_of(mixer_.get(color_component::hue)),
                           length_of(full_component - mixer_.get(color_component::saturation))};
        // A dark ring under a white one stands out on light and dark colours alike.
        paint.stroke_circle(chosen, 12, 6, theme::ink);
        paint.stroke_circle(chosen, 10, 2, white);
    }

private:
    static constexpr point origin{530, 97};
    static constexpr int side = 395;

    // Multiplies before it divides, since 255 / 395 in whole numbers would be 0. A length of 200
    // gives 51000 / 395, cut down to 129.
    static int component_at(float length) { return static_cast<int>(length) * full_component / side; }
    static float length_of(int component) { return static_cast<float>(component) * side / full_component; }

    // Coarse, since the smooth filter fills in between.
    static image paint_colors() {
        // Must divide the full component evenly, so that the last sample falls on 255 itself: 255
        // / 3 + 1 makes 86 samples, and 85 * 3 = 255. The value stays full throughout, so the
        // field doesn't darken with the mixed colour.
        constexpr int stride = 3;
        constexpr int size = full_component / stride + 1;
        image colors(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                colors.plot_color(x, y,
                                  color_from_hsv(x * stride, full_component - y * stride, full_component));
        }
        return colors;
    }

    color_mixer& mixer_;
    texture colors_{paint_colors(), sampling::smooth};
};

class component_field : public screen_object {
public:
    component_field(brackwind::stage& stage, const component_row& row, color_mixer& mixer)
        : screen_object(stage, row.name, row.between(137, 315)), row_(row), mixer_(mixer) {}

    void on_release() override {
        // The answer arrives through a callback, so the field is held by a handle that is tested
        // before use. A number of -1 or less, or of 256 or more, is dropped and the colour stays;
        // so is one that isn't a number, as it fails both comparisons.
        stage().ask_number(row_.prompt, mixer_.get(row_.component), [self = handle(*this)](double number) {
            if (self && number > -1 && number < full_component + 1)
                self->mixer_.set(self->row_.component, to_whole(number));
        });
    }

    void draw(painter& paint) const override {
        paint.draw_label(row_.caption, row_.between(0, 68), theme::caption.right_aligned());
        paint.fill_round_rect(bounds, theme::corner, theme::pressed(theme::card, is_pressed()));
        paint.draw_label(std::to_string(mixer_.get(row_.component)), bounds, theme::row.centred());
    }

private:
    const component_row& row_;
    color_mixer& mixer_;
};

class sed_color_editor : public sed_dialog {
public:
    // Copies `start` into the mixer but keeps references to the stage and the state for the OK
    // button, so both must outlast the dialog.
    sed_color_editor(brackwind::stage& stage, sprite_editor_state& state, color start)
        : sed_dialog(stage, "sed_color_editor"), mixer_(start) {
        add<header_bar>("EDIT COLOR");
        for (const component_row& row : rows) add_row(row);
        add<hue_field>(mixer_);
        add<button>("sed_color_editor_cancel", button_at({37, 549}), cancel_look(), [this] { close(); });
        add<button>("sed_color_editor_ok", button_at({781, 549}), ok_look(), [this, &stage, &state] {
            // The state is written before the restart, so that the new screen finds the new
            // colour.
            state.sprite_editor_color = mixer_.color_editor_working_color();
            state.sprite_editor_refresh_surface = true;
            stage.restart_screen();
        });
    }

    void draw(painter& paint) const override {
        // The dialog draws itself first, or it would cover the swatch.
        sed_dialog::draw(paint);
        paint.fill_round_rect(working_color_area, theme::corner, mixer_.color_editor_working_color());
        paint.stroke_round_rect(working_color_area, theme::corner, 2, theme::raised);
    }

private:
    void add_row(const component_row& row) {
        const std::string name = row.name;
        // Capturing `row` by reference works because it names an entry of the constant table, not
        // a copy local to the loop.
        add<button>(name + "_minus", row.between(76, 125), button_look{.symbol = icon::minus},
                    [this, &row] { mixer_.step(row.component, -1); });
        add<component_field>(row, mixer_);
        add<button>(name + "_plus", row.between(335, 382), button_look{.symbol = icon::plus},
                    [this, &row] { mixer_.step(row.component, 1); });
    }

    // The field and the rows hold references to it, so it has to stay in place while they exist.
    color_mixer mixer_;
};

}  // namespace

void open_color_editor(stage& stage, sprite_editor_state& state, color start) {
    stage.add<sed_color_editor>(state, start);
}

}  // namespace brackwind
