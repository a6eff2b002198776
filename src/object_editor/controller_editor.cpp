// The screen on which the on-screen buttons of a run are dragged to their places.
#include <algorithm>
#include <cmath>

#include "core/project/game_buttons.h"
#include "core/ui/button.h"
#include "core/ui/run_scale.h"
#include "object_editor/object_screens.h"
#include "object_editor/view_backdrop.h"

namespace brackwind {
namespace {

constexpr float grid = 10;
// Where other screens have theirs, in the run's space.
constexpr rect back_area{426, 4, 50, 24};

float on_grid(float place, float extent) {
    return std::clamp(std::floor(place / grid) * grid, grid, extent - grid);
}

class movable_button;

// The screen itself: it shows the hint, knows which button is being dragged, and leaves by the back key.
class ced_main : public screen_object {
public:
    ced_main(brackwind::stage& stage, room caller)
        : screen_object(stage, "ced_main", {}, 1), caller_(caller) {}

    void leave() { stage().enter(caller_); }

    void on_back_key() override { leave(); }
    void on_release_anywhere() override { dragged = nullptr; }

    void draw(painter& paint) const override {
        const auto space = paint.in_space(design_space);
        paint.draw_text("CONTROLLER", {480, 260}, theme::title.colored(white.faded(0.8f)).centred());
        paint.draw_text(has_buttons
                            ? "Drag each button to where you want it in the game."
                            : "The buttons that you switch on in the game settings will be shown here.",
                        {480, 296}, theme::row.colored(white.faded(0.7f)).centred());
    }

    const movable_button* dragged = nullptr;
    bool has_buttons = false;

private:
    room caller_;
};

// The way back on the screen. It lies under the buttons, so that none of them is ever out of reach, and a
// press that dragged one does not leave.
void add_back_button(stage& stage, ced_main& editor) {
    const auto face = [](painter& paint, rect area, bool held) {
        const auto space = paint.in_space(design_space);
        draw_button(paint, enlarged(area), {.symbol = icon::arrow_left}, {.held = held});
    };
    stage
        .add<painted_button>("btn_controller_editor_back", back_area, face,
                             [&editor] {
                                 if (!editor.dragged) editor.leave();
                             })
        .at_depth(1);
}

class movable_button : public screen_object {
public:
    movable_button(brackwind::stage& stage, ced_main& editor, const game_button& shown,
                   property_table& settings)
        : screen_object(stage, "ced" + std::string(shown.key.substr(shown.key.find('_'))),
                        shown.area(settings)),
          editor_(editor),
          shown_(shown),
          settings_(settings) {}

    void on_hold() override {
        if (!editor_.dragged) editor_.dragged = this;
    }

    void on_hold_anywhere() override {
        if (editor_.dragged != this) return;
        const std::string stem(shown_.key);
        settings_.set_prop(stem + "_x", on_grid(pointer().x, run_space.w));
        settings_.set_prop(stem + "_y", on_grid(pointer().y, run_space.h));
        bounds = shown_.area(settings_);
    }

    void draw(painter& paint) const override {
        // The touch area is outlined, so that a button is found however transparent it is.
        paint.stroke_round_rect(bounds.inset(0.5f), 4, 1,
                                editor_.dragged == this ? theme::amber : white.faded(0.16f));
        draw_game_button(paint, shown_.image, bounds.centre(),
                         settings_.whole("controller_alpha", 100) / 100.0f);
    }

private:
    ced_main& editor_;
    const game_button& shown_;
    property_table& settings_;
};

}  // namespace

void build_controller_editor(stage& stage, app_state& app) {
    stage.set_space(run_space);
    add_view_backdrop(stage);
    auto& editor = stage.add<ced_main>(app.picker_callback_state.selector_caller_room);
    add_back_button(stage, editor);
    property_table& settings = app.project_store.settings->props;
    for (const game_button& each : game_buttons) {
        if (settings.number(each.key) == 0) continue;
        stage.add<movable_button>(editor, each, settings);
        editor.has_buttons = true;
    }
}

}  // namespace brackwind
