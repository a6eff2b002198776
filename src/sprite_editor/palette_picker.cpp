/*
 * Offers the palette as swatches and keeps the choice in the dialog until OK is tapped; Cancel and
 * the back key close it without touching the drawing colour. The constructor stops the screen
 * beneath through sed_dialog, puts out the swatches and books the buttons for a few frames later.
 * Confirming writes the colour, wakes the screen and closes after a short delay.
 */
#include "sprite_editor/palette_picker.h"

#include <utility>

#include "core/ui/swatches.h"
#include "sprite_editor/color_editor.h"
#include "sprite_editor/sed_dialog.h"
#include "sprite_editor/surface_fix_handler.h"

namespace brackwind {
namespace {

// The buttons come late, so that a second tap on the button that opened the picker cannot close it.
constexpr int button_delay = 5;
constexpr int closing_delay = 2;

class sed_color_selector : public sed_dialog {
public:
    sed_color_selector(brackwind::stage& stage, app_state& app)
        : sed_dialog(stage, "sed_color_selector"),
          app_(app),
          marker_(add<swatch_marker>("sed_color_palette_color_marker")),
          chosen_(app.sprite_editor_state.sprite_editor_color) {
        stage.clear_input();
        // add() gives items the dialog's own depth; one less sets the marker apart from the
        // swatches.
        marker_.depth = depth - 1;
        for (int entry = 0; entry < swatch_count; ++entry) {
            const rect area = swatch_area(entry);
            const color fill = app.project_store.palette[entry];
            add<swatch>("sed_color_palette_color", area, fill, [this, area, fill] {
                chosen_ = fill;
                marker_.marked = area;
            });
            // Where entries share the colour, the last of them ends up marked. Without a drawing
            // colour none is.
            if (fill == chosen_) marker_.marked = area;
        }
        after(button_delay, [this] { add_buttons(); });
    }

    void on_back_key() override { close(); }

    void draw(painter& paint) const override {
        sed_dialog::draw(paint);
        // Stands in for the Edit button until the real one takes over in the same place with the
        // same look.
        if (!has_buttons_) draw_button(paint, edit_area, edit_look());
    }

private:
    static constexpr rect edit_area = button_at({410, 567});
    static button_look edit_look() { return {"Edit", icon::tune, button_style::quiet}; }

    void add_buttons() {
        has_buttons_ = true;
        add<button>("sed_color_palette_cancel", swatch_cancel_area, cancel_look(), [this] {
            stage().clear_input();
            close();
        });
        add<button>("sed_color_palette_ok", swatch_ok_area, ok_look(), [this] { confirm(); });
        add<button>("sed_color_palette_edit", edit_area, edit_look(), [this] {
            // The editor needs a colour to start from, so white serves when nothing is chosen.
            open_color_editor(stage(), app_.sprite_editor_state, chosen_.value_or(white));
        });
    }

    void confirm() {
        sprite_editor_state& state = app_.sprite_editor_state;
        state.sprite_editor_color = chosen_;
        stage().clear_input();
        wake_screen();
        // The exchange clears the request as it reads it, so one request starts one rebuild.
        if (std::exchange(state.sprite_editor_refresh_surface, false))
            stage().add<surface_renderer>(app_.game_run_state);
        // close() wakes the screen again, which changes nothing for objects that are already
        // active.
        after(closing_delay, [this] { close(); });
    }

    app_state& app_;
    swatch_marker& marker_;
    canvas_cell chosen_;
    bool has_buttons_ = false;
};

}  // namespace

void open_palette_picker(stage& stage, app_state& app) {
    stage.add<sed_color_selector>(app);
}

}  // namespace brackwind
