/*
 * Walks a game from screen to screen and checks where finishing a level, the back key and the
 * on-screen back button lead. The tests start runs by list position or by role, let frames pass,
 * and then compare the name of the place they have reached. They cover test runs as well as
 * installed games, which differ in their back button.
 */
#include "runtime/screens/flow_app.h"

namespace brackwind {
namespace {

constexpr int first_level = system_level_count;

TEST(level_flow, levels_follow_the_list_order_among_the_higher_indexes) {
    scratch_folder folder;
    flow_app app(folder, 3);
    // The list now runs LEVEL 1, LEVEL 3, LEVEL 2. After LEVEL 3 only a lower index follows, so
    // LEVEL 2 is passed over and the game is won.
    std::swap(app.store().levels[first_level + 1], app.store().levels[first_level + 2]);
    app.run(level_role::TITLE);
    app.game().game_score = 500;
    app.tap("system_missing_start_button");
    EXPECT_EQ(app.place(), "LEVEL 1");
    EXPECT_EQ(app.game().game_score, 0);
    app.finish_level();
    EXPECT_EQ(app.place(), "LEVEL 3");
    app.finish_level();
    EXPECT_EQ(app.place(), "WIN");
    EXPECT_THAT(list_files(app.app_path().games()), testing::IsEmpty());
}

TEST(level_flow, back_leads_step_by_step_out_of_an_installed_game) {
    scratch_folder folder;
    flow_app app(folder, 2);
    app.play();
    const struct {
        int selector;
        int position;
        const char* leads_to;
    } cases[] = {{0, first_level, "TITLE"}, {1, first_level, "LEVEL SELECTOR"},
                 {1, 1, "TITLE"},           {1, 2, "TITLE"},
                 {1, 3, "TITLE"},           {1, 0, "room_restart_menu"}};
    for (const auto& each : cases) {
        app.set("level_selector", each.selector);
        app.run(each.position);
        app.back();
        EXPECT_EQ(app.place(), each.leads_to) << each.position;
    }
    // The last case has left the restart menu open, and cancelling it returns to the title.
    app.tap("btn_restart_cancel");
    EXPECT_EQ(app.place(), "TITLE");
}

TEST(level_flow, a_game_with_missing_or_misnamed_system_levels_can_be_played_and_left) {
    for (const int level_count : {5, 3, 2, 1}) {
        scratch_folder folder;
        flow_app app(folder, 1);
        app.store().levels.resize(level_count);
        for (const auto& level : app.store().levels) level->name = "MAZE";
        // The index is far larger than the list is long, so it cannot serve as a position in it.
        app.store().levels.back()->index = 1'000'000'000;
        app.set("level_selector", 1);
        app.play();
        app.run(level_count - 1);
        app.finish_level();
        start_level_run(app.current_stage(), app.state(), level_role::GAMEOVER);
        app.wait(1);
        for (int press = 0; press < 3; ++press) app.back();
        EXPECT_EQ(app.place(), "room_restart_menu") << level_count;
    }
}

TEST(level_flow, a_level_end_touched_after_the_back_key_of_the_same_frame_does_not_count) {
    scratch_folder folder;
    flow_app app(folder, 2);
    app.play();
    app.run(first_level);
    // No frame passes between this call and the level's end, so the end arrives while the way out
    // is already chosen.
    level_back_button(app.current_stage(), app.state());
    app.finish_level();
    EXPECT_EQ(app.place(), "TITLE");
}

TEST(level_flow, a_tests_back_button_shows_after_120_quiet_frames_and_acts_even_while_hidden) {
    scratch_folder folder;
    flow_app app(folder, 1);
    app.run(first_level);
    // The checks fall on frames 9, 119 and 120: no button yet, then a hidden one, then a visible
    // one.
    app.wait(9);
    EXPECT_TRUE(app.objects("gameplay_level_back_button").empty());
    app.wait(110);
    const screen_object& button = *app.objects("gameplay_level_back_button").at(0);
    EXPECT_FALSE(button.visible);
    app.wait(1);
    EXPECT_TRUE(button.visible);
    app.tap({100, 100});
    EXPECT_FALSE(button.visible);

    // On the win screen it lies over the area that leads home.
    app.state().level_editor_state.led_full_test = true;
    app.run(level_role::WIN);
    // Fewer than 120 frames, so the button is still hidden when it is tapped.
    app.wait(60);
    app.tap("gameplay_level_back_button");
    EXPECT_EQ(app.place(), "room_level_manager");
    EXPECT_FALSE(app.state().level_editor_state.led_full_test);

    app.play();
    app.wait(130);
    EXPECT_TRUE(app.objects("gameplay_level_back_button").empty());
}

}  // namespace
}  // namespace brackwind
