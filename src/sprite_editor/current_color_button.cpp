/*
 * Adds a button filled with the drawing colour, whose tap opens the palette picker. It reads the
 * colour from the app state at each drawing, so a change shows without anyone telling the button.
 */
#include "sprite_editor/current_color_button.h"

#include "art/look/icons.h"
#include "art/look/theme.h"
#include "sprite_editor/palette_picker.h"

namespace brackwind {
namespace {

// It is not drawn while the drawing colour is transparent, but a tap on its place still acts.
class sed_edit_palette : public screen_object {
public:
    sed_edit_palette(brackwind::stage& stage, app_state& app)
        : screen_object(stage, "sed_edit_palette", current_color_area), app_(app) {}

    void on_release() override { open_palette_picker(stage(), app_); }

    void draw(painter& paint) const override {
        const canvas_cell shown = app_.sprite_editor_state.sprite_editor_color;
        if (!shown) return;
        paint.fill_round_rect(bounds, theme::corner, theme::pressed(*shown, is_pressed()));
        paint.stroke_round_rect(bounds, theme::corner, 2, is_pressed() ? theme::amber : theme::raised);
        // The icon turns dark on a light colour and white on a dark one, so that it can be made
        // out on either.
        draw_icon(paint, icon::palette, bounds.centre(), 28, theme::is_light(*shown) ? theme::ink : white);
    }

private:
    // Held by reference, so the app state must outlast the button.
    app_state& app_;
};

}  // namespace

void add_current_color_button(stage& stage, app_state& app) {
    stage.add<sed_edit_palette>(app);
}

}  // namespace brackwind
