#include "level_editor/editor_app.h"

namespace brackwind {
namespace {

using enum object_class;

// Even where nothing in it moves: a player who stands still, a wall, a camera left alone.
TEST(drawn_runs, a_run_and_the_3d_edit_mode_are_drawn_in_every_frame) {
    const scratch_folder folder;
    editor_app app(folder, true);
    app.edit_new_level();
    app.place(class_fps_wall_90, {{528, 400}});
    app.place(class_fps_player, {{400, 400}});

    app.tap("btn_led_test");
    ASSERT_EQ(app.screen(), "room_gameplay");
    app.wait(10);
    EXPECT_EQ(app.drawn_in(30), 30);
    app.back();
    app.wait(10);
    ASSERT_EQ(app.screen(), "room_level_editor");

    app.tap("btn_led_3d_edit");
    ASSERT_EQ(app.screen(), "room_gameplay");
    app.wait(10);
    EXPECT_EQ(app.drawn_in(30), 30);
}

}  // namespace
}  // namespace brackwind
