// The on-screen game buttons: areas that act as held keys, so that the player reads touches as a keyboard.
#include <algorithm>

#include "core/project/game_buttons.h"
#include "platform/graphics/painter.h"
#include "runtime/screens/level_flow.h"
#include "runtime/screens/run_screens.h"

namespace brackwind {
namespace {

constexpr int frames_until_areas_act = 2;

struct placed_button {
    game_button_image image;
    int key_code;
    rect area;
};

// The areas are worked out here once, so a later change of the settings does not move a button
// that is already placed.
std::vector<placed_button> enabled_buttons(const property_table& settings) {
    std::vector<placed_button> placed;
    for (const game_button& button : game_buttons) {
        if (settings.flag(button.key))
            placed.push_back({button.image, button.key_code, button.area(settings)});
    }
    return placed;
}

class game_controller : public screen_object {
public:
    game_controller(brackwind::stage& stage, const app_state& app)
        : screen_object(stage, "game_controller", {}, depth_of::game_controller),
          alpha_(static_cast<float>(app.project_store.settings_props().whole("controller_alpha")) / 100) {
        // A static build keeps the list empty, which leaves it without drawn buttons and without
        // key areas.
        if (!app.level_editor_state.led_static)
            buttons_ = enabled_buttons(app.project_store.settings_props());
        // Where buttons overlap, those of the weapons lie on top.
        std::stable_partition(buttons_.begin(), buttons_.end(), [](const placed_button& button) {
            // Images that come after `weapon_5` in the enumeration move to the front and are drawn
            // first, so the order of the enumerators matters here. The order within both groups is
            // kept.
            return button.image > game_button_image::weapon_5;
        });

        const auto& level = app.game_run_state.current_game_level;
        // The level is tested before its role is asked for, as there may be none. System levels
        // such as the title do not show the buttons.
        visible = stage.device().system.kind != system_kind::desktop && level && !system_role_of(*level);
        after(frames_until_areas_act, [this, &stage] {
            for (const placed_button& button : buttons_) stage.add_key_area(button.area, button.key_code);
        });
    }

    void draw_overlay(painter& paint) const override {
        for (const placed_button& button : buttons_) {
            if (!paint.shows(button.area)) continue;
            // The pressed look follows the key code rather than the finger, so two buttons with
            // the same code look pressed together.
            draw_game_button(paint, button.image, button.area.centre(), alpha_,
                             stage().input().key_held(button.key_code));
        }
    }

private:
    // The `controller_alpha` setting divided by 100, so 40 is kept as 0.4.
    float alpha_;
    std::vector<placed_button> buttons_;
};

}  // namespace

void add_game_controller(stage& stage, const app_state& app) {
    stage.add<game_controller>(app);
}

}  // namespace brackwind
