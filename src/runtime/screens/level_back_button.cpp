// The back key of every run, and the back button that shows in a test once the screen is left alone.
#include <algorithm>

#include "runtime/screens/level_flow.h"
#include "runtime/screens/run_screens.h"
#include "runtime/screens/screen_art.h"

namespace brackwind {
namespace {

constexpr rect button_area{430, 0, 50, 32};
constexpr int frames_until_ready = 10;
constexpr int quiet_frames_until_shown = 120;

class gameplay_level_back_button : public screen_object {
public:
    gameplay_level_back_button(brackwind::stage& stage, app_state& app)
        : screen_object(stage, "gameplay_level_back_button", {}, depth_of::level_back_button), app_(app) {
        visible = false;
        after(frames_until_ready, [this] {
            if (is_test_run()) bounds = button_area;
        });
    }

    void on_back_key() override { level_back_button(stage(), app_); }
    // Hidden or not: the press of this very tap has hidden it.
    void on_release() override { level_back_button(stage(), app_); }

    void step() override {
        int& quiet_frames = app_.level_build_state.level_editor_no_tapping;
        if (is_test_run()) quiet_frames = std::min(quiet_frames + 1, quiet_frames_until_shown);
        if (std::ranges::any_of(stage().input().fingers, &finger::held)) quiet_frames = 0;
        visible = !bounds.empty() && quiet_frames == quiet_frames_until_shown;
    }

    void draw_overlay(painter& paint) const override { draw_run_back_button(paint, bounds); }

private:
    bool is_test_run() const {
        return app_.game_run_state.game_mode == game_mode::create && !app_.level_editor_state.led_static;
    }

    app_state& app_;
};

}  // namespace

void add_level_back_button(stage& stage, app_state& app) {
    stage.add<gameplay_level_back_button>(app);
}

}  // namespace brackwind
