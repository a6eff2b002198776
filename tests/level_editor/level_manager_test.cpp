/*
 * Checks the level manager's list: how levels are made, moved, cloned and deleted, and what a
 * project keeps when the app ends or when parts of it are absent. The tests tap their way between
 * the manager, a level's properties and the editor, then compare the store, the buttons or the
 * files. Where something must outlast the app, the first app is destroyed before a second one
 * opens the same folder.
 */
#include "level_editor/editor_app.h"

namespace brackwind {
namespace {

using enum object_class;
using testing::ElementsAre;
using testing::IsEmpty;

// Needs the manager on the screen and ends there: creating a level opens its properties, and each
// round steps back out.
void add_levels(test_app& app, int count) {
    for (int made = 0; made < count; ++made) {
        app.tap("btn_level_manager_create");
        app.back();
    }
}

// Each user level as its index, name and shown name.
std::vector<std::string> order_of(const test_app& app) {
    std::vector<std::string> order;
    for (const auto& level : app.store().levels) {
        if (!level->system)
            order.push_back(std::to_string(level->index) + "|" + level->name + "|" + level->shown_name());
    }
    return order;
}

TEST(level_manager, moves_clones_and_deletes_keep_index_and_name_with_the_place) {
    const scratch_folder folder;
    editor_app app(folder);
    add_levels(app, 3);
    // Of three levels the first has no left arrow and the last no right one, which leaves two of
    // each.
    EXPECT_EQ(app.objects("btn_level_move_left").size(), 2);
    EXPECT_EQ(app.objects("btn_level_move_right").size(), 2);
    // A finger's width on each side.
    for (const char* arrow : {"btn_level_move_left", "btn_level_move_right"}) {
        const rect area = app.bounds_of(arrow);
        EXPECT_GE(std::min(area.w, area.h), 44) << arrow;
    }

    // As the first level has no left arrow, number 1 belongs to the third level. Index and name
    // stay with the place, while the shown name travels with the level.
    app.tap("btn_level_move_left", 1);
    EXPECT_THAT(order_of(app), ElementsAre("1|LEVEL 1|LEVEL 1", "2|LEVEL 2|LEVEL 3", "3|LEVEL 3|LEVEL 2"));

    app.tap("level_manager_button", 0);
    app.tap("btn_level_properties_clone");
    app.yes();
    // The clone stands right after its original, so button 2 is now LEVEL 3.
    app.tap("level_manager_button", 2);
    // The level to be deleted is also made the last one played, to show that deletion clears both
    // references.
    app.state().game_run_state.last_game_level = app.state().editor_selection.current_level;
    app.tap("btn_level_properties_delete");
    app.no();
    EXPECT_EQ(order_of(app).size(), 4);
    app.tap("btn_level_properties_delete");
    app.yes();
    EXPECT_THAT(order_of(app),
                ElementsAre("1|LEVEL 1|LEVEL 1", "2|LEVEL 2|LEVEL 1_dup", "3|LEVEL 3|LEVEL 2"));
    EXPECT_FALSE(app.state().editor_selection.current_level);
    EXPECT_FALSE(app.state().game_run_state.last_game_level);
}

TEST(level_manager, lists_a_user_level_that_is_named_like_a_system_level) {
    const scratch_folder folder;
    editor_app app(folder);
    app.tap("btn_level_manager_create");
    app.state().editor_selection.current_level->props.set_prop("level_name", "GAME OVER");
    app.back();
    // The list must go by the system flag: going by the name would hide this level.
    EXPECT_EQ(app.objects("level_manager_button").size(), 1);
}

TEST(level_manager, a_new_level_outlasts_an_end_of_the_app_in_its_properties) {
    const scratch_folder folder;
    // The temporary app ends with this statement, while the level's properties are still open.
    editor_app(folder).tap("btn_level_manager_create");
    test_app again(folder);
    again.open_project();
    EXPECT_THAT(order_of(again), ElementsAre("1|LEVEL 1|LEVEL 1"));
}

TEST(level_manager, stands_a_project_that_lacks_its_system_levels) {
    const scratch_folder folder;
    editor_app app(folder);
    app.store().levels.clear();
    // There is no level at all to run here, and the manager must still be usable for the lines
    // that follow.
    app.tap("btn_level_manager_test_game");
    add_levels(app, 2);
    EXPECT_THAT(app.objects("btn_level_move_right"), IsEmpty());
    app.tap("btn_level_manager_test_game");
    app.back();
    app.tap("level_manager_button", 0);
    app.tap("btn_level_properties_clone");
    app.yes();
    EXPECT_EQ(app.objects("level_manager_button").size(), 3);
}

TEST(level_manager, keeps_the_instances_of_a_type_that_could_not_be_read_and_plays_without_them) {
    const scratch_folder folder;
    path placed_file;
    path enemy_file;
    {
        editor_app app(folder);
        app.edit_new_level();
        app.place(class_fps_player, {{208, 400}});
        app.place(class_fps_enemy, {{400, 400}, {464, 400}});
        app.tap("btn_led_test");
        ASSERT_EQ(app.run()->count("fps_enemy"), 2);
        const class_level& level = *app.state().editor_selection.current_level;
        placed_file = app.store().folder / (level.UID + ".lei");
        enemy_file = app.store().folder / (app.type_of(class_fps_enemy).UID + ".obj");
    }
    // Read after the block has ended the first app. The leading 3 counts the player and two
    // enemies.
    const std::string placed = file_text(placed_file);
    ASSERT_EQ(placed.substr(0, 2), "3\n");
    block_file(enemy_file);

    test_app again(folder);
    again.open_project();
    EXPECT_THAT(again.dialog_text(), testing::HasSubstr(enemy_file.filename().string()));
    again.yes();
    EXPECT_EQ(again.dialog_text(), "");
    again.tap("btn_level_manager");
    again.tap("level_manager_button");
    again.tap("btn_level_properties_edit_level");
    again.tap("btn_led_test");
    ASSERT_EQ(again.screen(), "room_gameplay");
    EXPECT_EQ(again.run()->count("fps_enemy"), 0);
    again.back();
    again.back();
    again.back();
    again.back();
    EXPECT_EQ(again.screen(), "room_create_game_menu");
    // The editor and a run have used the level without its enemies, yet its file must not be
    // rewritten without them.
    EXPECT_EQ(file_text(placed_file), placed);
}

}  // namespace
}  // namespace brackwind
