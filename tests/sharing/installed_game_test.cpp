// An installed game from the library to its last screen, with keys and with touch.
#include "core/storage/project_savers.h"
#include "platform/codecs/base64.h"
#include "platform/images/image_file.h"
#include "sharing/scripted_server.h"
#include "sharing/sharing_app.h"

namespace brackwind {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Serves both to fill the win picture and to recognise it in the final screenshot.
constexpr color picture_color{10, 120, 60};

// Two levels behind a level selector, in each of which the level end lies straight ahead of the player.
void install_game_of_two_levels(const scratch_folder& folder, const app_options& options) {
    sharing_app maker(folder, options);
    maker.create_project();
    project_store& store = maker.store();
    object_record& player = append(store.objects, store.make_object(object_class::class_fps_player));
    object_record& end = append(store.objects, store.make_object(object_class::class_fps_levelend));
    // Cuts the list down to the system levels, so that the two appended below are the only ones
    // the selector can offer.
    store.levels.resize(system_level_count);
    for (int level = 0; level < 2; ++level) {
        // Player and level end share y 200 and lie 100 apart in x, so walking straight on is
        // enough to finish the level.
        append(store.levels, store.make_level()).instances = {{.object = player, .x = 200, .y = 200},
                                                              {.object = end, .x = 300, .y = 200}};
    }
    store.settings->props.set_prop("level_selector", 1);
    store.settings->props.set_prop("screen_win_image", 1);
    store.settings->props.set_prop("screen_win_image_file", "_win.png");
    ASSERT_TRUE(save_png(store.folder / "_win.png", image(480, 320, picture_color)));
    // The project is written to disk before the final game is made. The && stops at the first save
    // that fails.
    ASSERT_TRUE(save_objects(store) && save_levels(store) && save_settings(store));
    maker.tap("btn_make_final_game");
    // With the picture gone from the project folder, the win screen can show it only if the
    // installed game brought its own copy.
    ASSERT_TRUE(delete_file(store.folder / "_win.png"));
}

// The parameter chooses between desktop (false) and phone (true). The constructor installs the
// game with one app, then starts a second on the same folder and waits 30 frames, longer than the
// loader needs, so each test begins inside the game.
struct installed_game_test : testing::TestWithParam<bool> {
    installed_game_test() {
        install_game_of_two_levels(folder, options);
        app.emplace(folder, options);
        app->open_library();
        app->tap("play_game_button");
        app->wait(30);
    }

    game_run_state& game() { return app->state().game_run_state; }
    std::string level() { return game().current_game_level->name; }
    // Holds the key or the finger down until the level's name changes, for 100 frames at most, and
    // then gives the game two more frames after letting go. Reaching the limit reports nothing
    // here, so the caller has to check the level it arrived in.
    void walk_to_level_end() {
        const std::string walked = level();
        options.phone ? app->down({100, 200}) : app->keydown('W');
        for (int frame = 0; frame < 100 && level() == walked; ++frame) app->wait(1);
        options.phone ? app->up() : app->keyup('W');
        app->wait(2);
    }

    scratch_folder folder;
    scripted_server server;
    // Initialised from `server`, which must therefore stand above it. `app` comes last, so that it
    // is destroyed while the server and the folder still exist.
    app_options options = server.options(GetParam());
    // Optional, because members are built before the constructor's body runs, and the app must not
    // start until the game is installed.
    std::optional<sharing_app> app;
};

TEST_P(installed_game_test, is_rated_lost_and_won) {
    server.answer(endpoint::rating, "ok");
    // Builds the body expected for a rating. The ids are read when it is called, so it follows the
    // state of the running app.
    const auto rating = [&](std::string_view stars) {
        return "&u=" + base64_encode(app->state().app_identity.USER_ID) +
               "&g=" + base64_encode(game().GAME_ID->text()) + "&s=" + base64_encode(stars);
    };
    app->tap({355, 20});
    app->settle();
    EXPECT_THAT(server.received(endpoint::rating), ElementsAre(rating("3")));
    EXPECT_EQ(app->toast(), "3 STARS ADDED TO THIS GAME.");
    // On the edge between two stars, both rate.
    app->tap({280, 20});
    app->settle();
    // One tap sends two requests here, and they may reach the server in either order, so they are
    // compared without regard to it. The toast belongs to the higher rating.
    EXPECT_THAT(server.received(endpoint::rating),
                UnorderedElementsAre(rating("3"), rating("1"), rating("2")));
    EXPECT_EQ(app->toast(), "2 STARS ADDED TO THIS GAME.");

    app->tap("system_missing_start_button");
    app->tap("level_selector_level_button", 0);
    // Set by hand, so that the later check can tell a score carried over from the first level from
    // a fresh start.
    game().game_score = 70;
    // The finger that is still down must not start the level whose button comes to lie under it.
    walk_to_level_end();
    EXPECT_EQ(level(), "LEVEL SELECTOR");

    app->tap("level_selector_level_button", 1);
    // Taking the health away loses the second level. The 220 frames leave time for the change to
    // GAME OVER.
    game().game_health = 0;
    app->wait(220);
    EXPECT_EQ(level(), "GAME OVER");
    app->tap("system_missing_home_button");
    app->tap("system_missing_start_button");
    app->tap("level_selector_level_button", 1);
    // After a lost game the score is back at the 70 with which the first level was finished, while
    // the health is full again rather than the 0 that ended the game.
    EXPECT_EQ(game().game_score, 70);
    EXPECT_EQ(game().game_health, 100);

    walk_to_level_end();
    EXPECT_EQ(level(), "WIN");
    EXPECT_EQ(app->shot().at(480, 320), picture_color);
}

INSTANTIATE_TEST_SUITE_P(desktop_and_phone, installed_game_test, testing::Bool());

}  // namespace
}  // namespace brackwind
