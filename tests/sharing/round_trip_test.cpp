// A game's whole way from one device to another, through the real server.
#include "core/storage/project_library.h"
#include "core/storage/project_pack.h"
#include "server/running_server.h"
#include "sharing/sharing_app.h"

namespace brackwind {
namespace {

// Maker and player are two apps with separate folders, so whatever the player has can have come
// only through the server. The parameter runs the whole trip once as a desktop and once as a
// phone.
class round_trip : public testing::TestWithParam<bool> {
protected:
    app_options options() const {
        return {.phone = GetParam(), .server = "127.0.0.1:" + std::to_string(server.address().port)};
    }

    // Must begin in the sharing centre and ends there again, so it can be repeated. A publication
    // that fails leaves its screen by itself, which the check of the screen catches.
    void publish() {
        maker.start_publishing();
        maker.settle();
        ASSERT_EQ(maker.screen(), "room_publish_current_game");
        maker.back();
    }
    // The player's app is started anew each time, since only a restart leads out of a game.
    sharing_app& browse(std::string_view filter) {
        // emplace destroys the old app before it builds the new one, so two never share the
        // folder. Games installed earlier are still there for the new app.
        player.emplace(player_folder, options()).open_browser();
        player->tap_and_settle(filter);
        return *player;
    }
    // Searches in the browser that the last `browse` opened, within the filter chosen there.
    int games_found_by(const std::string& search) {
        player->tap("btn_download_games_search");
        player->answer(search);
        player->settle();
        return player->count("download_game_button");
    }
    void download_and_expect(std::string_view title) {
        player->tap_and_settle("download_game_download_button");
        // Holds after the second download as well: the game published again takes the place of the
        // earlier copy instead of standing beside it.
        ASSERT_EQ(player->count("play_game_button"), 1);
        const installed_game game = list_installed_games(player->app_path()).at(0);
        EXPECT_EQ(game.title, title);
        EXPECT_EQ(game.developer, "Zoë");
        const installed_game_files files(player->app_path(), game.id);
        // The expected pack is made afresh from the maker's folder, so the folder must not change
        // between publishing and this check. Comparing inside EXPECT_TRUE keeps the raw bytes out
        // of a failure message.
        EXPECT_TRUE(read_file(files.pack) == pack_folder(maker.store().folder));
        EXPECT_TRUE(read_file(files.icon) == read_file(maker.store().folder / "icon.png"));
    }
    void walk_to_the_end() {
        constexpr int walk_key = 87;
        constexpr point stick{100, 200};
        // The phone walks with a finger on the stick and is done here; the desktop goes on to hold
        // the key for as many frames.
        if (options().phone) return player->hold(stick, 200);
        player->hold_key(walk_key, 200);
    }
    void play_and_rate() {
        const auto level_name = [&] { return player->state().game_run_state.current_game_level->name; };
        player->tap("play_game_button");
        // The loader takes 25 frames, so 60 leave room for the title level to appear with its
        // start button.
        player->wait(60);
        player->tap("system_missing_start_button");
        player->wait(30);
        ASSERT_EQ(level_name(), "LEVEL 1");
        walk_to_the_end();
        ASSERT_EQ(level_name(), "WIN");

        player->tap("system_missing_home_button");
        player->wait(30);
        // Ten units in from the right end of the row, which is where the last of the rating
        // buttons lies.
        player->tap({player->bounds_of("game_rate_buttons").right() - 10, 25});
        player->settle();
    }

    scratch_folder server_folder, maker_folder, player_folder;
    // The order of the members matters: the server needs its folder, and `options`, called while
    // `maker` is being built, reads the server's port.
    game_server::running_server server{server_folder.path()};
    sharing_app maker{maker_folder, options()};
    std::optional<sharing_app> player;
};

TEST_P(round_trip, from_publishing_to_deleting) {
    maker.create_game("Maze & more");
    maker.tap("btn_sharing_center");
    maker.activate("Zoë");
    publish();

    // A game that nobody has rated is found in the sandbox and not among the featured ones. After
    // play_and_rate it is the other way round.
    EXPECT_EQ(browse("btn_filter_featured").count("download_game_button"), 0);
    browse("btn_filter_sandbox");
    EXPECT_EQ(games_found_by("castle"), 0);
    // A piece from the middle of the title, with spaces and an ampersand that must survive the
    // trip as part of a field's value.
    ASSERT_EQ(games_found_by("ze & m"), 1);
    download_and_expect("Maze & more");
    play_and_rate();
    EXPECT_EQ(browse("btn_filter_sandbox").count("download_game_button"), 0);

    ASSERT_TRUE(rename_project(maker.store(), "Maze 2"));
    publish();
    // The game is still featured under its new title, so publishing it again has kept its rating.
    ASSERT_EQ(browse("btn_filter_featured").count("download_game_button"), 1);
    download_and_expect("Maze 2");

    maker.tap_and_settle("btn_published_games");
    // Switching the status takes the game out of what players can browse, even with the widest
    // filter, but leaves it in the maker's own list, where it can still be deleted.
    maker.tap_and_settle("published_game_status_button");
    EXPECT_EQ(browse("btn_filter_all").count("download_game_button"), 0);

    maker.tap("published_game_delete_button");
    maker.yes();
    maker.settle();
    EXPECT_EQ(maker.toast(), "Game is deleted from the Game Server.");
    EXPECT_EQ(maker.count("published_game_button"), 0);
}

// The names replace the default numbering, so a failure says which system it belongs to.
INSTANTIATE_TEST_SUITE_P(systems, round_trip, testing::Bool(),
                         [](const auto& system) { return system.param ? "phone" : "desktop"; });

}  // namespace
}  // namespace brackwind
