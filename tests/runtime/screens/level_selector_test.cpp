/*
 * Plays games through the level selector and checks which buttons open a level, what the buttons
 * look like, and what is kept in the progress and carried state files. The helpers count levels
 * from 1 and turn that into button positions from 0. Finishing a level opens the next one and
 * stores the state that one will start with, so the tests finish a level first and then look at
 * the level after it.
 */
#include "runtime/screens/flow_app.h"

namespace brackwind {
namespace {

using testing::ElementsAre;

constexpr std::string_view level_button = "level_selector_level_button";

struct selector_app : flow_app {
    selector_app(const scratch_folder& folder, int user_levels) : flow_app(folder, user_levels) {
        set("level_selector", 1);
    }

    void play_to_selector() {
        play();
        tap("system_missing_start_button");
    }
    // The score is set after the tap, because starting a level loads the score that was carried to
    // it. Expects the selector to be showing.
    void finish_with_score(int number, int score) {
        tap(level_button, number - 1);
        game().game_score = score;
        finish_level();
    }
    // Tries every button. A level that starts is left again with nothing finished.
    std::vector<int> open_levels() {
        // A tap on a locked button leaves the selector in place, which is how locked levels are
        // told from open ones.
        std::vector<int> open;
        for (int number = 0; number < std::ssize(objects(level_button)); ++number) {
            tap(level_button, number);
            if (place() == "LEVEL SELECTOR") continue;
            open.push_back(game().current_game_level->index);
            run(level_role::LEVELSELECTOR);
        }
        return open;
    }
    // Leaves the run inside the level, so the caller can go on to read the health and weapons it
    // started with.
    int score_at_start_of(int number) {
        run(level_role::LEVELSELECTOR);
        tap(level_button, number - 1);
        return game().game_score;
    }
};

TEST(level_selector, a_test_opens_one_level_after_the_other_and_ends_on_the_win_screen) {
    scratch_folder folder;
    selector_app app(folder, 5);
    app.run(level_role::TITLE);
    app.tap("system_missing_start_button");
    EXPECT_EQ(app.bounds_of(level_button, 0), (rect{5, 5, 150, 96}));
    // Button 4 is in the second column and second row: 5 + 160 across and 5 + 106 down.
    EXPECT_EQ(app.bounds_of(level_button, 4), (rect{165, 111, 150, 96}));
    EXPECT_THAT(app.open_levels(), ElementsAre(1));
    app.finish_with_score(1, 10);
    EXPECT_THAT(app.open_levels(), ElementsAre(1, 2));
    // Each finish unlocks the button that the next turn taps, and the fifth leads to the win
    // screen.
    for (int number = 2; number <= 5; ++number) app.finish_with_score(number, 0);
    EXPECT_EQ(app.place(), "WIN");
}

TEST(level_selector, a_button_is_its_colour_with_its_number_in_the_list_font_and_nothing_else) {
    constexpr int blue_entry = 5;
    scratch_folder folder;
    selector_app app(folder, 1);
    app.set("completed_level_selector_background", blue_entry);
    app.run(level_role::LEVELSELECTOR);
    const image shot = app.shot();
    const color face = app.store().palette[blue_entry];

    // Within the button, but for its round corners, all that is not its colour is the label.
    const rect button = app.bounds_of(level_button).inset(8);
    // The limits start at the opposite edges, so the first pixel of the label replaces all four.
    // The shot has two pixels to a unit, hence the doubled loop bounds and the halves.
    float left = button.right(), top = button.bottom(), right = 0, bottom = 0;
    for (int y = static_cast<int>(button.y * 2); y < button.bottom() * 2; ++y) {
        for (int x = static_cast<int>(button.x * 2); x < button.right() * 2; ++x) {
            if (shot.at(x, y) == face) continue;
            left = std::min(left, x / 2.0f);
            top = std::min(top, y / 2.0f);
            right = std::max(right, (x + 1) / 2.0f);
            bottom = std::max(bottom, (y + 1) / 2.0f);
        }
    }
    // The middle of the cell, which lies to the right of the button's and below it.
    EXPECT_NEAR((left + right) / 2, 240 + 5, 1.5);
    EXPECT_NEAR((top + bottom) / 2, 160 + 5, 1.5);
    EXPECT_LE(bottom - top, 16) << "the number is of the size of the object manager's captions";
}

TEST(level_selector, progress_and_carried_state_survive_a_restart_of_the_app) {
    scratch_folder folder;
    {
        // The block ends the first app before the second one opens the same folder.
        selector_app app(folder, 6);
        app.play_to_selector();
        EXPECT_THAT(app.open_levels(), ElementsAre(1, 2));
        app.finish_with_score(2, 200);
        // Position 2 is level 3. It starts with the 200 points of level 2, and its end passes them
        // on to level 4 together with the health and the weapon set here.
        app.tap(level_button, 2);
        app.game().game_health = 40;
        app.game().weapons[4] = {1, 7, 3};
        app.finish_level();
    }
    // Installed again with more levels than the carried state file has rows.
    selector_app app(folder, 12);
    app.play_to_selector();
    app.finish_with_score(1, 100);
    // Levels 2 and 3 were finished before the restart. Finishing level 1 afterwards must not lower
    // the 3, which keeps levels 1 to 4 open.
    EXPECT_EQ(file_text(app.files().progress), "3\n");
    EXPECT_THAT(app.open_levels(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(app.score_at_start_of(1), 0);
    EXPECT_EQ(app.score_at_start_of(2), 100);
    EXPECT_EQ(app.score_at_start_of(4), 200);
    EXPECT_EQ(app.game().game_health, 40);
    EXPECT_EQ(app.game().weapons[4].ammo, 7);
    // After the first three numbers come three groups of five, one number per weapon in each.
    // Weapon 4 is the last of each group, so its 1, 7 and 3 stand at positions 7, 12 and 17.
    EXPECT_THAT(read_carried_state(app.files().carried_state).at(4),
                testing::ElementsAreArray(
                    carried_state_row{3, 40, 200, -1, -1, -1, -1, 1, -1, -1, -1, -1, 7, -1, -1, -1, -1, 3}));
}

TEST(level_selector, damaged_files_count_as_a_new_games) {
    for (const char* damage : {"", "nonsense", "-5,0,0;", "\xff\xfe\n9"}) {
        scratch_folder folder;
        selector_app app(folder, 4);
        put_file(app.app_path().games() / "_w7.qxl", damage);
        put_file(app.app_path().games() / "_w7.qxv", damage);
        app.play_to_selector();
        EXPECT_THAT(app.open_levels(), ElementsAre(1, 2)) << damage;
        EXPECT_EQ(app.game().game_health, 100);
        app.finish_with_score(2, 50);
        // The damaged file is replaced by a readable one as soon as a level is finished.
        EXPECT_EQ(read_carried_state(app.files().carried_state).at(3)[2], 50);
    }
}

TEST(level_selector, a_missing_progress_file_is_not_made_again_and_a_failed_write_is_reported) {
    scratch_folder folder;
    selector_app app(folder, 3);
    app.play();
    // An installed game has made this file by now. Without it only level 1 is open, not the first
    // two.
    ASSERT_TRUE(delete_file(app.files().progress));
    // The carried state can no longer be written. The player is told so, but still gets back to
    // the selector.
    block_file(app.files().carried_state);
    app.tap("system_missing_start_button");
    EXPECT_THAT(app.open_levels(), ElementsAre(1));
    app.finish_with_score(1, 10);
    EXPECT_FALSE(file_exists(app.files().progress));
    EXPECT_EQ(app.dialog_text(), "Could not save _w7.qxv.");
    EXPECT_EQ(app.place(), "LEVEL SELECTOR");
}

}  // namespace
}  // namespace brackwind
