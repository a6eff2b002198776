/*
 * Checks the level editor's 3D edit mode by tapping the screen and reading back the selection, the
 * camera and the stored instances. The fixture stands in the 2D editor with an empty level; a test
 * places its instances there and then enters the 3D mode, so the numbers it expects are the order
 * of placing.
 */
#include "level_editor/editor_app.h"
#include "level_editor/selection.h"

namespace brackwind {
namespace {

using enum object_class;
using testing::ElementsAre;
using testing::IsEmpty;

// The camera starts at editor pixel (400, 400) and looks along +x.
class level_editor_3d_test : public testing::Test {
protected:
    level_editor_3d_test() { app.edit_new_level(); }

    const level_editor_state& state() const { return app.state().level_editor_state; }

    // The folder is declared first because the app is built on it and must be destroyed before it.
    scratch_folder folder;
    editor_app app{folder};
};

// Directions turn counter-clockwise while y grows downwards, so 90 gives a step up. A quarter
// holds its lower edge and not its upper one: -45 still steps along +x, 45 no longer does. Whole
// turns drop out: -630 is 90.
TEST(nudge_step, follows_the_nearest_axis) {
    const std::pair<double, point> cases[] = {{0, {4, 0}},   {44, {4, 0}},   {45, {0, -4}},  {-45, {4, 0}},
                                              {-46, {0, 4}}, {180, {-4, 0}}, {-630, {0, -4}}};
    for (const auto& [direction, step] : cases) EXPECT_EQ(nudge_step(direction), step) << direction;
}

// The enemy at x 464 stands nearer than the wall at 528 but is not picked. The second tap
// deselects that wall instead of reaching the one behind it.
TEST_F(level_editor_3d_test, a_tap_picks_the_nearest_segment_and_nothing_else) {
    app.place(class_fps_enemy, {{464, 400}});
    app.place(class_fps_wall_90, {{528, 400}, {656, 400}});
    app.tap("btn_led_3d_edit");
    app.tap({240, 160});
    EXPECT_THAT(app.selected(), ElementsAre(1));
    app.tap({240, 160});
    app.tap({240, 10});
    EXPECT_THAT(app.selected(), IsEmpty());
}

// The pick must agree with the picture: what a tap selects changes its look under the finger.
TEST_F(level_editor_3d_test, a_tap_picks_what_is_drawn_under_it) {
    app.place(class_fps_column_half, {{528, 352}});
    app.place(class_fps_box_half, {{496, 432}});
    app.place(class_fps_floor, {{496, 384}});
    app.tap(middle_layer);
    app.place(class_fps_wall_45, {{592, 448}});
    app.tap("btn_led_3d_edit");

    const std::pair<point, int> cases[] = {{{136, 160}, 0}, {{335, 215}, 1}, {{150, 290}, 2}, {{300, 80}, 3}};
    for (const auto& [place, number] : cases) {
        // The shot has two pixels to each unit of a tap: (136, 160) gives the 16 by 16 square that
        // starts at (264, 312).
        const pixel_rect around{static_cast<int>(place.x) * 2 - 8, static_cast<int>(place.y) * 2 - 8, 16, 16};
        const image before = app.shot().cropped(around);
        app.tap(place);
        EXPECT_THAT(app.selected(), ElementsAre(number));
        EXPECT_FALSE(std::ranges::equal(before.pixels(), app.shot().cropped(around).pixels())) << number;
        // Deselects it again, so that the next case finds only its own number selected.
        app.tap(place);
    }
}

TEST_F(level_editor_3d_test, the_camera_walks_and_turns_and_is_kept_for_the_next_visit) {
    app.tap("btn_led_3d_edit");
    app.hold({440, 270}, 10);
    app.hold({420, 240}, 90);
    app.hold({440, 300}, 5);
    app.hold_key(key::up, 3);
    app.hold_key('D', 5);
    // This tap leaves the 3D mode. The camera is read only after entering again, so the checks
    // cover its being kept as well as its moves.
    app.tap({440, 7});
    EXPECT_EQ(app.screen(), "room_level_editor");
    app.tap("btn_led_3d_edit");
    EXPECT_NEAR(state().led_camera_x, 216, 1e-4);
    EXPECT_NEAR(state().led_camera_y, 205, 1e-4);
    EXPECT_EQ(state().led_camera_direction, 80);
}

TEST(level_editor_3d, its_changes_outlast_an_end_of_the_app) {
    const scratch_folder folder;
    {
        editor_app ending(folder);
        ending.edit_new_level();
        ending.place(class_fps_wall_90, {{528, 400}});
        ending.tap("btn_led_3d_edit");
        ending.tap({240, 160});
        ending.tap("led_3d_move_right");
    }
    test_app again(folder);
    again.open_project();
    // The camera looks along +x, where right is +y, so one step of 4 takes the wall from 400 to
    // 404.
    EXPECT_EQ(again.store().levels.back()->instances.at(0).y, 404);
}

TEST_F(level_editor_3d_test, a_test_run_without_a_player_has_the_camera_but_no_panel) {
    app.back();
    app.back();
    app.tap("btn_level_manager_test_game");
    EXPECT_TRUE(state().led_3d_mode);
    EXPECT_THAT(app.objects("level_editor_3d"), IsEmpty());
    EXPECT_THAT(app.objects("led_3d_apply"), IsEmpty());
}

}  // namespace
}  // namespace brackwind
