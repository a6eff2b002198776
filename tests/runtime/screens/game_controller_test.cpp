/*
 * Checks the touch controller of a level. A probe presses a point, reads from the stage's input
 * which key codes are held, and releases again, while screenshots tell whether the buttons are
 * drawn. Settings are changed first and take effect in the run that is started after them.
 */
#include "runtime/screens/flow_app.h"

namespace brackwind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> keys_held_by_touch(flow_app& app, point place) {
    app.down(place);
    app.wait(1);
    std::vector<int> held;
    for (int code = 0; code < key::count; ++code) {
        if (app.current_stage().input().key_held(code)) held.push_back(code);
    }
    // The frame after the release lets go of the keys, so the next probe starts with none.
    app.up();
    app.wait(1);
    return held;
}

TEST(game_controller, enabled_buttons_hold_their_keys_except_in_the_3d_edit_mode) {
    scratch_folder folder;
    flow_app app(folder, 1);
    app.set("controller_w2", 0);
    app.set("controller_reload_x", 420);
    app.run(system_level_count);
    EXPECT_THAT(keys_held_by_touch(app, {30, 30}), IsEmpty());
    EXPECT_THAT(keys_held_by_touch(app, {5, 54}), ElementsAre(97));
    EXPECT_THAT(keys_held_by_touch(app, {80, 30}), IsEmpty());
    EXPECT_THAT(keys_held_by_touch(app, {410, 250}), ElementsAre(key::control, key::space));

    app.state().level_editor_state.led_static = true;
    app.run(system_level_count);
    app.wait(2);
    EXPECT_THAT(keys_held_by_touch(app, {30, 30}), IsEmpty());
}

TEST(game_controller, shows_on_a_phone_only) {
    for (const bool phone : {false, true}) {
        scratch_folder folder;
        flow_app app(folder, 1, {.phone = phone});
        app.play();
        app.run(system_level_count);
        const image shown = app.shot();
        app.set("controller_shoot", 0);
        app.run(system_level_count);
        // Switching one button off changes the picture on a phone and leaves it the same pixel for
        // pixel elsewhere.
        EXPECT_EQ(app.shot() != shown, phone);
    }
}

}  // namespace
}  // namespace brackwind
