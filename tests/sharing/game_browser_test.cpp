// The public game browser and its downloads, against a server that says what each test wants.
#include "core/storage/wire/list_answers.h"
#include "core/storage/wire/request_fields.h"
#include "platform/codecs/digest.h"
#include "platform/codecs/zip_archive.h"
#include "platform/images/image_file.h"
#include "sharing/scripted_server.h"
#include "sharing/sharing_app.h"
#include "support/hostile_picture.h"

namespace brackwind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* download_button = "download_game_download_button";
constexpr const char* next_button = "btn_download_games_pager_next";
constexpr const char* previous_button = "btn_download_games_pager_prev";

// The line breaks in name and genre are there on purpose: an install writes these fields into a
// record of one line each. The pack itself is not listed, just its digest.
listed_game game_with(const std::string& id, std::string_view pack) {
    return {.gam_name = "Two\nlines",
            .gam_genre = "f\rps",
            .gam_icon = "i" + id + ".png",
            .gam_id = id,
            .gam_file_md5 = md5_hex(pack),
            .dev_name = "Ann"};
}

// The scripted list does not depend on the offset, so the same rows come back for any page until a
// test calls list() again. Paging is therefore checked by the offsets that were asked for.
class game_browser : public testing::Test {
protected:
    game_browser() {
        // At 20 games to a page, 45 games have pages at 0, 20 and 40.
        server.answer(endpoint::public_game_count, "45");
        list({game_with("7", "new"), game_with("8", "other")});
        app.open_library();
    }

    void open() { app.tap_and_settle("btn_play_game_download"); }
    void list(const std::vector<listed_game>& games) {
        server.answer(endpoint::public_game_list, encode_public_games(games));
    }
    void serve_archive(const std::vector<zip_entry>& entries) {
        server.answer(endpoint::game_file, make_zip(entries), "_w7.zip");
    }
    void install_old_version() const {
        // The digest of "old" differs from the listed one of "new", so the browser has an update
        // to offer.
        ASSERT_TRUE(
            install_game(app.app_path(), {"Old", *uid::from("7"), "fps", md5_hex("old"), "Ann"}, "old", {}));
    }
    void search_for(const std::string& text) {
        app.tap("btn_download_games_search");
        app.answer(text);
        app.settle();
    }
    // One field of every list request so far.
    std::vector<std::string> asked(char key) const {
        // Oldest request first. value() throws if a request lacks the field, so a missing field
        // fails the test.
        std::vector<std::string> values;
        for (const std::string& body : server.received(endpoint::public_game_list))
            values.push_back(request_fields(body).text(key).value());
        return values;
    }

    // The order matters: app is built from folder and server, and is destroyed before them.
    scripted_server server;
    scratch_folder folder;
    sharing_app app{folder, server.options()};
};

TEST_F(game_browser, says_why_there_are_no_games) {
    // A nullopt stands for no answer. With a count of "0" or "many" the missing list brings no
    // network message, which shows that the list is not asked for at all.
    const struct {
        std::optional<std::string> count, list;
        const char *toast, *screen;
    } cases[] = {
        {"0", std::nullopt, "", "room_download_games"},
        {"many", std::nullopt, "", "room_download_games"},
        {"3", "{}", "", "room_download_games"},
        {"3", "[]", "No games are available.", "room_download_games"},
        {"3", std::nullopt, "The network does not seem to be working.", "room_open_game"},
        {"3", "<html>", "Unable to get the game list.", "room_open_game"},
        {std::nullopt, "[]", "The network does not seem to be working.", "room_open_game"},
    };
    for (const auto& each : cases) {
        server.answer(endpoint::public_game_count, each.count);
        server.answer(endpoint::public_game_list, each.list);
        open();
        EXPECT_EQ(app.toast(), each.toast);
        EXPECT_EQ(app.screen(), each.screen);
        EXPECT_FALSE(app.shows_please_wait());
        // open() taps a button of the library, so the browser must be left before the next case.
        if (app.screen() == "room_download_games") app.back();
    }
}

TEST_F(game_browser, next_past_the_end_keeps_the_rows_and_stands_at_the_last_game) {
    open();
    // Previous on the first page asks for 0 again, then next asks for 20 and 40. The third next
    // would pass the end at 45: it sends nothing and sets the offset to 44, the last game, from
    // which previous goes to 24.
    for (const char* name : {previous_button, next_button, next_button, next_button})
        app.tap_and_settle(name);
    EXPECT_EQ(app.toast(), "End of list.");
    EXPECT_EQ(app.count("download_game_button"), 2);
    EXPECT_EQ(app.state().server_browsing_state.PUBLIC_GAMES_OFFSET, 44);
    app.tap_and_settle(previous_button);
    EXPECT_THAT(asked('t'), ElementsAre("0", "0", "20", "40", "24"));
}

TEST_F(game_browser, a_second_tap_skips_no_page_and_an_empty_page_does_not_stop_the_pager) {
    open();
    list({});
    // Both taps fall while the answer is held back. If the second one counted, an offset of 40
    // would show up below.
    server.hold();
    app.tap(next_button);
    app.tap(next_button);
    server.release();
    app.settle();
    EXPECT_EQ(app.count("download_game_button"), 0);
    app.tap_and_settle(previous_button);
    EXPECT_THAT(asked('t'), ElementsAre("0", "20", "0"));
}

// The six requests are the opening, next, the empty search, the search of 30 characters, next and
// the filter. The search of 31 characters is refused with a message and sends nothing, so it
// leaves no trace in the lists below.
TEST_F(game_browser, a_search_keeps_the_page_and_a_filter_starts_at_the_first) {
    const std::string longest(30, 'q');
    open();
    EXPECT_EQ(app.bounds_of("btn_download_games_search").centre(), (point{603, 585}));
    app.tap_and_settle(next_button);
    search_for("");
    search_for(longest + 'q');
    EXPECT_EQ(app.toast(), "The text is too long (max. 30 character).");
    search_for(longest);
    app.tap_and_settle(next_button);
    // This tap switches the sandbox filter, as the last value of 's' shows, and takes the offset
    // from 40 back to 0.
    app.tap({226, 195});
    app.settle();
    EXPECT_THAT(asked('t'), ElementsAre("0", "20", "20", "20", "40", "0"));
    EXPECT_THAT(asked('q'), ElementsAre("", "", "", longest, longest, longest));
    EXPECT_THAT(asked('s'), ElementsAre("0", "0", "0", "0", "0", "1"));
}

TEST_F(game_browser, shows_the_icons_of_a_new_page_after_one_that_failed) {
    open();
    const color green = color::rgb(0, 255, 0);
    server.answer(endpoint::game_file, encode_png(image(32, 32, green)), "i10.png");
    // No answer is set for i9.png, so the first row's icon fails and the second must still be
    // fetched and drawn.
    list({game_with("9", ""), game_with("10", "")});
    app.tap_and_settle(next_button);
    EXPECT_EQ(app.shot().at(300, 300), green);
    EXPECT_THAT(list_files(app.app_path().games()), ElementsAre("i10.png"));
}

TEST_F(game_browser, an_icon_that_claims_more_than_it_holds_is_shown_as_none) {
    open();
    const color green = color::rgb(0, 255, 0);
    server.answer(endpoint::game_file, png_claiming_more_than_it_holds(), "i9.png");
    server.answer(endpoint::game_file, encode_png(image(32, 32, green)), "i10.png");
    list({game_with("9", ""), game_with("10", "")});
    app.tap_and_settle(next_button);
    EXPECT_EQ(app.shot().at(300, 300), green);
    // The list is unchanged, so opening again goes over the damaged icon a second time.
    app.back();
    open();
    EXPECT_EQ(app.screen(), "room_download_games");
}

TEST_F(game_browser, a_bad_icon_does_not_replace_that_of_an_installed_game) {
    install_old_version();
    const std::string icon = encode_png(image(32, 32, white)).value();
    put_file(app.files_of("7").icon, icon);
    // The second text begins with a valid picture and is too large just because of the spaces
    // after it, so the size alone must rule it out.
    for (const std::string& bad : {std::string("<html>"), icon + std::string(largest_icon, ' ')}) {
        server.answer(endpoint::game_file, bad, "i7.png");
        // Opening the browser already fetches the icons of the listed games, under the same file
        // name that the installed game uses.
        open();
        EXPECT_TRUE(file_text(app.files_of("7").icon) == icon) << bad.size();
        app.back();
    }

    // A bad icon inside an archive does not stop the update: the pack is replaced and the old icon
    // stays.
    serve_archive({{"_w7.pck", "new"}, {"i7.png", "<html>"}});
    open();
    app.tap_and_settle(download_button);
    EXPECT_EQ(file_text(app.files_of("7").pack), "new");
    EXPECT_EQ(file_text(app.files_of("7").icon), icon);
}

TEST_F(game_browser, a_button_under_the_bottom_band_does_not_act) {
    list(std::vector(6, game_with("7", "new")));
    open();
    app.drag({500, 400}, {500, 364}, 12);
    // Makes sure that the tap at y 570 falls on the button, which begins at 561. Otherwise the
    // test could pass by missing it.
    ASSERT_EQ(app.bounds_of(download_button, 3).y, 561);
    app.tap({800, 570});
    app.settle();
    EXPECT_EQ(app.screen(), "room_download_games");
}

TEST_F(game_browser, an_update_takes_only_the_games_own_files_and_keeps_progress) {
    install_old_version();
    put_file(app.files_of("7").progress, "3\n");
    // Besides its pack and icon, the archive brings another game's pack, a progress file and a
    // path that leads out of the folder. None of these three may be written.
    serve_archive(
        {{"_w7.pck", "new"}, {"i7.png", "icon"}, {"_w8.pck", "x"}, {"_w7.qxl", "9"}, {"../a", "x"}});
    open();
    server.hold();
    app.tap(download_button, 0);
    // Game 8 is tapped while the download of game 7 is still held back, and must not start a
    // download of its own.
    app.tap(download_button, 1);
    server.release();
    app.settle();

    EXPECT_EQ(app.screen(), "room_open_game");
    EXPECT_THAT(list_files(app.app_path().games()), ElementsAre("_w7.pck", "_w7.qxg", "_w7.qxl", "i7.png"));
    EXPECT_EQ(file_text(app.files_of("7").pack), "new");
    // The breaks in name and genre have become spaces. Left in, they would push the id and the
    // digest onto the wrong lines.
    EXPECT_EQ(file_text(app.files_of("7").record), "Two lines\n7\nf ps\n" + md5_hex("new") + "\nAnn\n");
    EXPECT_EQ(file_text(app.files_of("7").progress), "3\n");
    EXPECT_THAT(server.received(endpoint::game_file, "_w8.zip"), IsEmpty());

    // The installed digest now equals the listed one, so the button starts no download and the
    // counter stays at one.
    open();
    app.tap_and_settle(download_button, 0);
    EXPECT_EQ(app.screen(), "room_download_games");
    EXPECT_THAT(server.received(endpoint::download_counter, "7"), SizeIs(1));
}

TEST_F(game_browser, a_bad_download_leaves_the_earlier_install) {
    install_old_version();
    const std::string record = file_text(app.files_of("7").record);
    // The pack differs from the listed digest by one letter. The good icon beside it must not be
    // installed either.
    const zip_entry damaged[] = {{"_w7.pck", "nex"}, {"i7.png", "icon"}};
    // In turn a whole archive with the wrong pack, an answer that is no archive, and no answer.
    // All three end in the same message.
    for (const auto& archive : {make_zip(damaged), {"<html>"}, {}}) {
        server.answer(endpoint::game_file, archive, "_w7.zip");
        open();
        app.tap_and_settle(download_button);
        EXPECT_EQ(app.screen(), "room_open_game");
        EXPECT_EQ(app.toast(), "Cannot download the requested game.");
    }
    EXPECT_THAT(list_files(app.app_path().games()), ElementsAre("_w7.pck", "_w7.qxg"));
    EXPECT_EQ(file_text(app.files_of("7").pack), "old");
    EXPECT_EQ(file_text(app.files_of("7").record), record);
    EXPECT_THAT(server.received(endpoint::download_counter, "7"), IsEmpty());
}

TEST_F(game_browser, an_install_that_cannot_be_written_is_reported_and_not_counted) {
    serve_archive({{"_w7.pck", "new"}, {"i7.png", "icon"}});
    const installed_game_files files = app.files_of("7");
    // One file is blocked in each round. Even when just the record cannot be written, the game
    // must not appear in the library.
    for (const path& file : {files.icon, files.pack, files.record}) {
        block_file(file);
        open();
        app.tap_and_settle(download_button);
        EXPECT_EQ(app.dialog_text(), "Could not save " + file.filename().string() + ".");
        app.yes();
        EXPECT_EQ(app.screen(), "room_open_game");
        EXPECT_EQ(app.count("play_game_button"), 0);
        // Frees the name again, so that the next round fails on its own file and not on this one.
        std::filesystem::remove_all(file);
    }
    EXPECT_THAT(server.received(endpoint::download_counter, "7"), IsEmpty());
}

TEST_F(game_browser, leaves_neither_a_pack_without_a_record_nor_an_abandoned_download) {
    // A pack without a record is no installed game, and the last check expects it to be gone.
    put_file(app.files_of("8").pack, "stray");
    serve_archive({{"_w7.pck", "new"}});
    open();
    server.hold();
    app.tap(download_button);
    app.wait(1);
    EXPECT_TRUE(app.shows_please_wait());
    // Leaves while the archive is still on its way. The answer released afterwards must neither
    // install the game nor bring back the waiting notice.
    app.back();
    server.release();
    app.settle();
    EXPECT_FALSE(app.shows_please_wait());
    EXPECT_THAT(list_files(app.app_path().games()), IsEmpty());
}

}  // namespace
}  // namespace brackwind
