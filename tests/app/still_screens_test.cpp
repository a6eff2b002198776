#include "support/test_app.h"

namespace brackwind {
namespace {

constexpr test_output draw_every_frame{.draw_every_frame = true};

TEST(still_screens, a_still_screen_is_drawn_once_and_its_shot_is_the_picture_on_show) {
    const scratch_folder folder;
    test_app drawn(folder, {}, draw_every_frame);
    drawn.create_project("Still");
    drawn.wait(10);
    EXPECT_EQ(drawn.drawn_in(60), 0);
    const image shown = drawn.shot();

    test_app shot_alone(folder);
    shot_alone.open_project();
    shot_alone.wait(10);
    EXPECT_EQ(shown, shot_alone.shot());
}

TEST(still_screens, a_fading_toast_is_drawn_in_every_frame_until_it_has_gone) {
    const scratch_folder folder;
    test_app app(folder, {}, draw_every_frame);
    app.create_project();
    app.wait(10);
    app.tap("btn_make_final_game");
    ASSERT_EQ(app.toasts(), std::vector<std::string>{"Game saved."});
    // Held 110 frames, of which it fades in for 50, and then fades out in 50. While it is fully there, it
    // changes nothing.
    EXPECT_EQ(app.drawn_in(40), 40);
    app.wait(20);
    EXPECT_EQ(app.drawn_in(40), 0);
    app.wait(10);
    EXPECT_EQ(app.drawn_in(40), 40);
    app.wait(20);
    EXPECT_TRUE(app.toasts().empty());
    EXPECT_EQ(app.drawn_in(60), 0);
}

TEST(still_screens, the_start_menu_sways_on_in_a_few_frames_a_second) {
    const scratch_folder folder;
    test_app app(folder, {}, draw_every_frame);
    app.wait(60);
    ASSERT_EQ(app.screen(), "room_start");
    const int drawn = app.drawn_in(1200);
    EXPECT_GT(drawn, 1200 / 30);
    EXPECT_LT(drawn, 1200 / 3);
}

// The blink of the selected element of the head-up display, and the toast of its selection, as they go.
TEST(still_screens, a_small_animation_is_drawn_only_where_it_changes_and_looks_as_drawn_whole) {
    const scratch_folder folder;
    test_app app(folder);
    app.create_project();
    app.tap("btn_object_manager");
    app.tap("object_manager_button");
    app.tap("hud_editor_button");
    app.wait(3);
    app.tap("btn_hud_text");
    for (int frame = 0; frame < 24; ++frame) {
        app.wait(1);
        const image partly = app.shot();
        EXPECT_EQ(partly, app.whole_shot()) << "frame " << frame;
    }
}

}  // namespace
}  // namespace brackwind
