/*
 * Shows a dialog of switches, each tied to one flag of the sprite editor's state. A table gives
 * every row its place, texts and flag, so one row class serves them all. A tap flips the flag at
 * once and shows a notice, which leaves the closing button nothing to save. The pixel view can
 * also be switched without the dialog, through the same function as its row.
 */
#include "sprite_editor/drawing_options.h"

#include "art/look/marks.h"
#include "core/ui/header_bar.h"
#include "core/ui/notices.h"
#include "sprite_editor/sed_dialog.h"

namespace brackwind {
namespace {

struct drawing_option {
    const char* name;
    rect area;
    // Names a member, not a place in memory, so the table can be constant and is joined to the
    // actual state only when used.
    bool sprite_editor_state::*flag;
    const char* caption;
    const char* note;
};

// Stands apart from the table so that `toggle_pixel_view` can use it by name; the table takes a
// copy.
constexpr drawing_option pixel_view{"sed_option_pixel_view", rect::spanning(39, 118, 269, 182),
                                    &sprite_editor_state::sprite_editor_pixel_view, "Pixel view",
                                    "Aim through a loupe, and hold the draw button to paint."};
constexpr drawing_option options[] = {
    pixel_view,
    {"sed_option_mirror_y", rect::spanning(38, 201, 505, 268), &sprite_editor_state::sprite_editor_mirror_y,
     "Horizontal line symmetry", "Top and bottom mirror each other."},
    {"sed_option_mirror_x", rect::spanning(38, 287, 505, 354), &sprite_editor_state::sprite_editor_mirror_x,
     "Vertical line symmetry", "Left and right mirror each other."},
};

void toggle(stage& stage, app_state& app, const drawing_option& option) {
    bool& on = app.sprite_editor_state.*option.flag;
    // Flipped before the notice is made, so that the text gives the new setting.
    on = !on;
    show_tool_toast(stage, app.app_settings, std::string(option.caption) + (on ? " ON" : " OFF"));
}

class option_row : public screen_object {
public:
    option_row(brackwind::stage& stage, app_state& app, const drawing_option& option)
        : screen_object(stage, option.name, option.area), app_(app), option_(option) {}

    void on_release() override { toggle(stage(), app_, option_); }

    void draw(painter& paint) const override {
        const rect box = rect::around({72, bounds.centre().y}, 44, 44);
        paint.fill_round_rect(bounds, theme::corner, theme::pressed(theme::card, is_pressed()));
        // The box is always drawn as unchecked; the amber square on the next line is what marks an
        // option as on.
        draw_checkbox(paint, box, false);
        if (app_.sprite_editor_state.*option_.flag) paint.fill_round_rect(box.inset(9), 2, theme::amber);

        const float caption_left = box.right() + 2 * theme::gap;
        // The width is what remains up to the right end of the row, so the caption keeps inside
        // it.
        paint.draw_label(option_.caption, {caption_left, bounds.y, bounds.right() - caption_left, bounds.h},
                         theme::row);
        // The notes start at 528, beyond the right end of every row, so they line up although the
        // rows differ in width.
        paint.draw_paragraph(option_.note, {528, bounds.y, 396, bounds.h},
                             theme::note.aligned(align::start, align::centre));
    }

private:
    app_state& app_;
    // Refers to an entry of the constant table, so it stays valid after the dialog's loop has
    // ended.
    const drawing_option& option_;
};

class sed_drawing_options : public sed_dialog {
public:
    sed_drawing_options(brackwind::stage& stage, app_state& app) : sed_dialog(stage, "sed_drawing_options") {
        add<header_bar>("DRAWING OPTIONS");
        for (const drawing_option& option : options) add<option_row>(app, option);
        add<button>("sed_drawing_options_close", rect::spanning(778, 548, 924, 603), ok_look(), [this] {
            close();
        }).also_on_back_key();
    }
};

}  // namespace

void toggle_pixel_view(stage& stage, app_state& app) {
    toggle(stage, app, pixel_view);
}

void open_drawing_options(stage& stage, app_state& app) {
    stage.add<sed_drawing_options>(app);
}

}  // namespace brackwind
