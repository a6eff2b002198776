// The screen of the app's own settings.
#include "art/look/marks.h"
#include "core/menus/menus.h"
#include "core/ui/back_to_menu.h"
#include "core/ui/header_bar.h"
#include "core/ui/notices.h"
#include "platform/images/tile_sheet.h"

namespace brackwind {
namespace {

struct option {
    rect area;
    bool app_settings::*value;
    std::optional<bool> sets;  // a radio button; a checkbox flips its value
    point mark;                // the centre of the box or circle
    const char* caption;
};

// Pressing and drawing both walk this table, so an option is added here alone. The last two rows
// share one setting and differ in the value they set, which makes them a pair of radio buttons:
// exactly one of them is on.
constexpr option options[] = {
    {rect::spanning(12, 104, 293, 155), &app_settings::show_icon_help, {}, {39.5f, 129}, "Show icon help"},
    {rect::spanning(12, 161, 445, 215),
     &app_settings::sprite_editor_show_grid,
     {},
     {39.5f, 187},
     "Show the grid in the sprite editor"},
    {rect::spanning(12, 280, 231, 337), &app_settings::led_leave_full_screen_mode, false, {39, 308}, "Keep"},
    {rect::spanning(12, 341, 231, 398), &app_settings::led_leave_full_screen_mode, true, {39, 368}, "Leave"},
};

// The cards keep gaps of 8: the first ends at 72 + 152 = 224 and the next starts at 232. Both
// columns end at 632, so a change of height has to be made up elsewhere in its column. The option
// areas above are fixed separately and must move with their cards.
constexpr rect help_card{8, 72, 448, 152};
constexpr rect full_screen_card{8, 232, 448, 176};
constexpr rect note_card{8, 416, 448, 216};
constexpr rect preview_card{464, 72, 488, 560};

void draw_group(painter& paint, rect card, std::string_view heading) {
    paint.fill_round_rect(card, theme::corner, theme::card);
    paint.draw_label(heading, {card.x + 13, card.y + 6, card.w - 26, 28},
                     theme::caption.colored(theme::teal));
}

void draw_note(painter& paint) {
    draw_group(paint, note_card, "GOOD TO KNOW");
    paint.draw_paragraph(
        "These settings belong to this device and hold for every project. They are saved when you go "
        "back.\n\n"
        "Icon help also brings short reports, such as that the game server cannot be reached.",
        rect{note_card.x, note_card.y + 40, note_card.w, note_card.h - 48}.inset(13, 0), theme::note);
}

// One of the project's tiles as the sprite editor would show it, with a hint under it.
void draw_preview_card(painter& paint, const app_settings& settings, const texture& sheet) {
    constexpr int sample_tile = 0;
    constexpr float cell = 13;
    constexpr rect canvas = rect::around({preview_card.centre().x, 324}, cell * tile_size, cell * tile_size);
    constexpr rect hint = rect::around({canvas.centre().x, 582}, 176, 52);
    draw_group(paint, preview_card, "PREVIEW");
    paint.fill_rect(canvas, theme::panel);
    paint.draw_tile(sheet, sample_tile, canvas);
    // Starts one cell in and stops before the far edge, so no line falls on the border. The canvas
    // is square, which lets one offset serve both directions. With the grid switched off the loop
    // ends before its first round.
    for (float offset = cell; settings.sprite_editor_show_grid && offset < canvas.w; offset += cell) {
        paint.fill_rect({canvas.x + offset, canvas.y, 1, canvas.h}, black.faded(0.5f));
        paint.fill_rect({canvas.x, canvas.y + offset, canvas.w, 1}, black.faded(0.5f));
    }
    // The hint is the last thing drawn; whatever is added below this line would vanish along with
    // the icon help.
    if (!settings.show_icon_help) return;
    paint.fill_round_rect(hint, 12, theme::ink);
    paint.stroke_round_rect(hint, 12, 2, theme::raised);
    paint.draw_label("Draw pixels", hint, theme::row.sized(24).centred());
}

// Writes straight into the app's settings and keeps no copy, so the options and the preview show a
// change the next time they are drawn. Storing it is left to the header's back button.
class global_settings : public screen_object {
public:
    global_settings(brackwind::stage& stage, app_settings& settings, const texture& sheet)
        : screen_object(stage, "global_settings"), settings_(settings), sheet_(sheet) {}

    void on_press_anywhere() override {
        for (const option& each : options) {
            // The areas do not overlap, so a press changes one option at most. A checkbox has no
            // value in `sets` and is flipped; a radio button stores its own, so pressing the
            // chosen one again changes nothing.
            if (each.area.contains(pointer()))
                settings_.*each.value = each.sets.value_or(!(settings_.*each.value));
        }
    }

    // Cards come first, since the options are painted on top of them.
    void draw(painter& paint) const override {
        draw_group(paint, help_card, "HELP");
        draw_group(paint, full_screen_card, "FULL SCREEN MODE IN THE LEVEL EDITOR");
        draw_note(paint);
        draw_preview_card(paint, settings_, sheet_);
        for (const option& each : options) draw_option(paint, each);
    }

private:
    void draw_option(painter& paint, const option& shown) const {
        const rect area = shown.area;
        // A checkbox is on when its setting is true, a radio button when the setting equals its
        // own value. With led_leave_full_screen_mode false, "Keep" compares false with false and
        // is on, while "Leave" compares false with true and is off.
        const bool on = settings_.*shown.value == shown.sets.value_or(true);
        if (stage().held_in(area)) paint.fill_round_rect(area, theme::corner, theme::pressed(theme::card));
        if (shown.sets) {
            paint.fill_circle(shown.mark, 20, theme::ink);
            paint.stroke_circle(shown.mark, 20, 2, theme::raised);
            if (on) paint.fill_circle(shown.mark, 13, theme::amber);
        } else {
            draw_checkbox(paint, rect::around(shown.mark, 41, 40), false);
            if (on) paint.fill_rect(rect::around(shown.mark, 23, 22), theme::amber);
        }
        // Captions share the left edge 72, whatever their area, and end 8 before its right side:
        // for "Keep" the width is 231 - 80 = 151.
        paint.draw_label(shown.caption, {72, area.y, area.right() - 80, area.h}, theme::row);
    }

    app_settings& settings_;
    const texture& sheet_;
};

}  // namespace

void build_global_settings(stage& stage, app_state& app) {
    stage.add<global_settings>(app.app_settings, app.project_store.texture_sprite);
    stage.add<header_bar>("SETTINGS").back("btn_global_settings_back", [&] {
        // Saved before leaving. The outcome is reported but not tested, so a failed save does not
        // hold the user on this screen.
        report(stage, save_global_settings(app.app_identity.app_path, app.app_settings));
        back_to_menu(stage);
    });
}

}  // namespace brackwind
