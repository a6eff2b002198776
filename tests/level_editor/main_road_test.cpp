// From a new project to a game of one's own, and back to it after a new start.
#include "level_editor/editor_app.h"

namespace brackwind {
namespace {

using enum object_class;

// The index of the first wall that lay_out_a_room() places, the one the player faces. Placing
// anything before it would break the checks on the copy.
constexpr int wall_ahead = 0;
constexpr int new_tile = 9;

// Places 11 instances, the enemy last, and the end of the test counts on both. The level end is 96
// pixels straight ahead of the player, so walking forward is enough to reach it.
void lay_out_a_room(editor_app& app) {
    app.place(class_fps_wall_90, {{544, 400}, {544, 336}, {160, 400}, {160, 336}});
    app.place(class_fps_wall_0, {{192, 304}, {256, 304}, {192, 432}, {256, 432}});
    app.place(class_fps_player, {{208, 400}});
    app.place(class_fps_levelend, {{304, 400}});
    app.place(class_fps_enemy, {{496, 336}});
}

void retexture_and_nudge_a_wall(editor_app& app) {
    app.tap("btn_led_3d_edit");
    app.tap({240, 160});
    app.tap({440, 172});
    app.tap({415, 186});
    app.tap({440, 90});
    app.tap("texture_selector_button", new_tile);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(app.screen(), "room_gameplay");
    app.tap({440, 131});
    EXPECT_THAT(app.selected(), testing::IsEmpty());
    app.back();
}

// Leaves the room's copy and then the room.
void clone_move_and_delete(editor_app& app) {
    app.tap("btn_level_properties_clone");
    app.yes();
    // The first right arrow belongs to the original, which changes places with its copy. The copy
    // is therefore played first.
    app.tap("btn_level_move_right");
    app.tap("btn_level_manager_create");
    app.tap("btn_level_properties_delete");
    app.yes();
}

std::string running_level(const editor_app& app) {
    return app.state().game_run_state.current_game_level->shown_name();
}

// Tells the end of a level by the change of the shown name, so two levels in a row must not share
// one. The limit of 300 frames ends the loop if the player never arrives.
void walk_to_the_level_end(editor_app& app) {
    const std::string level = running_level(app);
    app.keydown('W');
    for (int frame = 0; frame < 300 && running_level(app) == level; ++frame) app.wait(1);
    app.keyup('W');
}

TEST(main_road, a_level_is_laid_out_played_and_found_again) {
    const scratch_folder folder;
    {
        editor_app app(folder);
        app.edit_new_level();
        lay_out_a_room(app);
        app.tap("btn_led_test");
        ASSERT_EQ(app.screen(), "room_gameplay");
        app.wait(20);
        app.back();
        retexture_and_nudge_a_wall(app);
        app.back();
        clone_move_and_delete(app);

        app.tap("btn_level_manager_test_game");
        EXPECT_EQ(running_level(app), "TITLE");
        app.wait(20);
        app.tap("system_missing_start_button");
        for (const char* next : {"LEVEL 1_dup", "LEVEL 1"}) {
            EXPECT_EQ(running_level(app), next);
            walk_to_the_level_end(app);
        }
        EXPECT_EQ(running_level(app), "VICTORY");
        app.back();
        ASSERT_EQ(app.screen(), "room_level_manager");

        // Button 1 is the original. The floor added to it gives 12 instances against the copy's
        // 11, which shows that the two do not share them.
        app.tap("level_manager_button", 1);
        app.tap("btn_level_properties_edit_level");
        app.place(class_fps_floor, {{192, 400}});
    }

    test_app again(folder);
    again.open_project();
    const auto& levels = again.store().levels;
    // The system levels come first in the list, so the copy stands at system_level_count and the
    // original at the end.
    ASSERT_EQ(levels.size(), system_level_count + 2);
    const class_level& copy = *levels[system_level_count];
    EXPECT_EQ(copy.shown_name(), "LEVEL 1_dup");
    ASSERT_EQ(copy.instances.size(), 11);
    EXPECT_EQ(copy.instances[wall_ahead].sprite, new_tile);
    // The wall was placed at (544, 400); the nudges in the 3D mode moved it by 4 on each axis
    // before it was cloned.
    EXPECT_EQ(copy.instances[wall_ahead].x, 548);
    EXPECT_EQ(copy.instances[wall_ahead].y, 396);
    EXPECT_EQ(copy.instances.back().object->kind, class_fps_enemy);
    EXPECT_EQ(levels.back()->instances.size(), 12);
}

}  // namespace
}  // namespace brackwind
