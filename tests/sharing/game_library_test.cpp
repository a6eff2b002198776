// The library and its play loader.
#include "core/storage/project_files.h"
#include "core/storage/project_savers.h"
#include "core/storage/wire/game_pack.h"
#include "sharing/play_loader.h"
#include "sharing/sharing_app.h"
#include "support/hostile_picture.h"

namespace brackwind {
namespace {

using testing::ElementsAre;

constexpr const char* broken_text = "We are sorry, this game seems to be broken. :-(";

// Installs a game of the user's own, after `change` has had its way with the project. Gives the game's id.
std::string install_own_game(const scratch_folder& folder,
                             const std::function<void(project_store&)>& change = {}) {
    sharing_app maker(folder);
    maker.create_game();
    if (change) change(maker.store());
    maker.tap("btn_make_final_game");
    return maker.store().project->filename.text();
}

TEST(game_library, lists_usable_records_and_uninstalls_one_game_whole) {
    scratch_folder folder;
    for (const char* name : {"_w1.pck", "_w1.qxl", "_w1.qxv", "i1.png"})
        put_file(folder / "Games" / name, "x");
    // The three records differ in one respect each: the first has all five lines, the second stops
    // after two, and the third has a path, "../3", where the first has its id. The count of 2
    // below means that one of the three is left out of the list.
    put_file(folder / "Games/_w1.qxg", "One\n1\nfps\nmd5\nAnn\n");
    put_file(folder / "Games/_w2.qxg", "Short\n2\n");
    put_file(folder / "Games/_w3.qxg", "Sly\n../3\nfps\nmd5\nAnn\n");
    sharing_app app(folder);
    app.open_library();
    ASSERT_EQ(app.count("play_game_button"), 2);

    // A drag 70 units up the screen must not count as a tap, so the question that the tap below
    // brings up has to stay away.
    app.drag({900, 170}, {900, 100});
    EXPECT_EQ(app.dialog_text(), "");
    app.tap("play_game_delete_button", 0);
    EXPECT_EQ(app.dialog_text(), "UNINSTALL THIS GAME?");
    app.yes();
    EXPECT_EQ(app.count("play_game_button"), 1);
    // i1.png has to go too, although its name does not begin with _w1. The two other records stay
    // on disk, including the one that is not listed.
    EXPECT_THAT(list_files(app.app_path().games()), ElementsAre("_w2.qxg", "_w3.qxg"));
}

TEST(play_loader, starts_the_title_level_25_frames_after_the_tap_whatever_the_user_does) {
    scratch_folder folder;
    const std::string id = install_own_game(folder, [](project_store& store) {
        store.levels.back()->index = 5;
        // A failed ASSERT leaves just this lambda, not the test, so the install would still go on
        // after it.
        ASSERT_TRUE(save_levels(store));
    });
    sharing_app app(folder);
    app.open_library();
    app.tap("play_game_button");
    // The tap itself takes a frame, so the count starts one frame back. Keeping the number here
    // lets the input that follows use up frames without moving the moment that is checked.
    const int tapped = app.frame() - 1;
    app.back();
    for (const char* name : {"play_game_button", "play_game_delete_button", "btn_play_game_download"})
        app.tap(name);

    // Waits for whatever is left up to frame 24 after the tap. If `tapped` is 100 and the input
    // above has brought the counter to 108, this waits 16 frames, to 124, and the single frame
    // further down makes it 125.
    app.wait(tapped + 24 - app.frame());
    ASSERT_EQ(app.screen(), "room_open_game");
    // One frame before the level starts, the last step is announced but does not yet say DONE.
    EXPECT_EQ(app.find<play_loader>()->text(),
              "UNPACKING FILES...DONE.#LOADING PALETTE...DONE.#LOADING SETTINGS...DONE.#"
              "RENDERING GRAPHICS...DONE.#LOADING OBJECTS...DONE.#BUILDING LEVELS...DONE.#"
              "COMPOSING MUSIC...DONE.#STARTING GAME...");
    // The run state is already set up while the loader's screen is still showing; the last frame
    // only changes the screen.
    const game_run_state& run = app.state().game_run_state;
    EXPECT_EQ(run.game_mode, game_mode::play);
    EXPECT_EQ(run.current_game_level->name, "TITLE");
    // Four system levels and the one from create_game make five. The index of 5 is the value set
    // in the maker's store, so it has come through the final game intact.
    ASSERT_EQ(app.store().levels.size(), 5u);
    EXPECT_EQ(app.store().levels.back()->index, 5);
    // A first start creates both files. The test of a game played before relies on the same step
    // leaving existing files alone.
    EXPECT_EQ(file_text(app.files_of(id).progress), "1\n");
    EXPECT_NE(file_text(app.files_of(id).carried_state), "");
    app.wait(1);
    EXPECT_THAT(app.screen(), testing::StartsWith("room_gameplay"));
}

TEST(play_loader, a_texture_that_claims_more_than_it_holds_leaves_the_game_playable) {
    scratch_folder folder;
    install_own_game(folder, [](project_store& store) {
        // The bad picture goes into the project folder before the final game is made, so it
        // reaches the player by way of the installed game. The 30 frames waited below are more
        // than the 25 the loader takes, so the level must have started in spite of it.
        put_file(store.folder / project_file::texture, png_claiming_more_than_it_holds());
    });
    sharing_app app(folder);
    app.open_library();
    app.tap("play_game_button");
    app.wait(30);
    EXPECT_THAT(app.screen(), testing::StartsWith("room_gameplay"));
}

TEST(play_loader, keeps_the_progress_of_a_game_played_before) {
    scratch_folder folder;
    const std::string id = install_own_game(folder);
    sharing_app app(folder);
    app.open_library();
    // Both files must be there before the tap, because the loader creates them when they are
    // missing.
    put_file(app.files_of(id).progress, "4\n");
    put_file(app.files_of(id).carried_state, "kept\n");
    app.tap("play_game_button");
    // The tap and these 20 frames come to 21, short of the 25 after which the level starts, so the
    // files are compared before play itself could write to them.
    app.wait(20);
    EXPECT_EQ(file_text(app.files_of(id).progress), "4\n");
    EXPECT_EQ(file_text(app.files_of(id).carried_state), "kept\n");
}

TEST(play_loader, gives_the_library_back_when_the_pack_is_missing) {
    scratch_folder folder;
    const std::string id = install_own_game(folder);
    sharing_app app(folder);
    app.open_library();
    const path pack = app.files_of(id).pack;
    // The pack is set aside rather than deleted, so that the second half can put the same one
    // back. The library is already open by then and still lists the game.
    std::filesystem::rename(pack, folder / "aside");
    app.tap("play_game_button");
    EXPECT_EQ(app.toast(), "Sorry, there was a problem, please try again.");
    // The failure has to come before any progress is written, or a game that never started would
    // look like one played before.
    EXPECT_FALSE(file_exists(app.files_of(id).progress));

    std::filesystem::rename(folder / "aside", pack);
    // The second tap shows that the failed attempt left the library in working order, without a
    // restart.
    app.tap("play_game_button");
    app.wait(20);
    EXPECT_EQ(app.state().game_run_state.game_mode, game_mode::play);
}

TEST(play_loader, a_broken_game_restarts_the_app) {
    // The two rounds break the pack at different depths: one rebuilds it in good form with a
    // system level missing, the other cuts the file itself short. Each has its own folder and app,
    // since the first round ends in a restart.
    for (const bool cut_short : {false, true}) {
        scratch_folder folder;
        const std::string id = install_own_game(folder);
        sharing_app app(folder);
        app.open_library();
        // The app makes no final game without its four system levels, so only a pack changed since lacks
        // one.
        const path pack = app.files_of(id).pack;
        if (cut_short) {
            std::filesystem::resize_file(pack, 100);
        } else {
            const std::string bytes = file_text(pack);
            std::vector<pack_entry> entries = decode_pack(bytes).entries;
            const auto levels =
                std::ranges::find(entries, "levels.dat", [](const auto& each) { return each.name.text(); });
            ASSERT_NE(levels, entries.end());
            std::size_t end = 0;
            // Each pass moves `end` just past the next line break, so after three passes it is the
            // length of the first three lines. For "a\nb\nc\nd\n" it goes 2, 4, 6, and the text
            // kept is "a\nb\nc\n".
            for (int line = 0; line < 3; ++line) end = levels->bytes.find('\n', end) + 1;
            const std::string three_levels(levels->bytes.substr(0, end));
            levels->bytes = three_levels;
            put_file(pack, encode_pack(entries).value());
        }
        app.tap("play_game_button");
        app.wait(20);
        EXPECT_EQ(app.dialog_text(), broken_text);
        // Besides the message, the app must be back at its title screen, and no carried state may
        // be left behind for a game that never ran.
        EXPECT_EQ(app.screen(), "room_title");
        EXPECT_FALSE(file_exists(app.files_of(id).carried_state));
    }
}

}  // namespace
}  // namespace brackwind
