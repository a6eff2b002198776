// The screen of the app's own settings.
#include "core/menus/menus.h"
#include "core/ui/header_bar.h"
#include "core/ui/notices.h"

namespace brackwind {
namespace {

struct option {
    rect area;
    bool app_settings::*value;
    std::optional<bool> sets;  // a radio button; a checkbox flips its value
    point mark;                // the centre of the box or circle
    const char* caption;
    const char* note;
};

constexpr option options[] = {
    {rect::spanning(12, 104, 293, 155),
     &app_settings::show_icon_help,
     {},
     {39.5f, 129},
     "Show icon help",
     "Short hints at the bottom of the screen"},
    {rect::spanning(12, 161, 445, 215),
     &app_settings::sprite_editor_show_grid,
     {},
     {39.5f, 187},
     "Show the grid in the sprite editor",
     "Lines between the pixels of a tile"},
    {rect::spanning(12, 280, 231, 337),
     &app_settings::led_leave_full_screen_mode,
     false,
     {39, 308},
     "Keep",
     ""},
    {rect::spanning(12, 341, 231, 398),
     &app_settings::led_leave_full_screen_mode,
     true,
     {39, 368},
     "Leave",
     ""},
};

class global_settings : public screen_object {
public:
    global_settings(brackwind::stage& stage, app_settings& settings)
        : screen_object(stage, "global_settings"), settings_(settings) {}

    void on_press_anywhere() override {
        for (const option& each : options) {
            if (each.area.contains(pointer()))
                settings_.*each.value = each.sets.value_or(!(settings_.*each.value));
        }
    }

    void draw(painter& paint) const override {
        constexpr text_style heading = theme::caption.colored(theme::amber);
        paint.draw_label("HELP", {24, 72, 600, 32}, heading);
        paint.draw_label("FULL SCREEN MODE IN THE LEVEL EDITOR", {24, 246, 600, 32}, heading);
        for (const option& each : options) draw_option(paint, each);
    }

private:
    void draw_option(painter& paint, const option& shown) const {
        const rect area = shown.area;
        const bool on = settings_.*shown.value == shown.sets.value_or(true);
        paint.fill_round_rect(area, theme::corner, theme::pressed(theme::card, stage().held_in(area)));
        if (shown.sets) {
            paint.fill_circle(shown.mark, 19, theme::ink);
            if (on) paint.fill_circle(shown.mark, 13, theme::amber);
        } else {
            paint.fill_round_rect(rect::around(shown.mark, 37, 36), theme::corner, theme::ink);
            if (on) paint.fill_rect(rect::around(shown.mark, 23, 22), theme::amber);
        }
        paint.draw_label(shown.caption, {72, area.y, area.right() - 80, area.h}, theme::row);
        paint.draw_label(shown.note, {470, area.y, 466, area.h}, theme::note);
    }

    app_settings& settings_;
};

}  // namespace

void build_global_settings(stage& stage, app_state& app) {
    stage.add<global_settings>(app.app_settings);
    stage.add<header_bar>("SETTINGS").back("btn_global_settings_back", [&] {
        report(stage, save_global_settings(app.app_identity.app_path, app.app_settings));
        back_to_menu(stage);
    });
}

}  // namespace brackwind
