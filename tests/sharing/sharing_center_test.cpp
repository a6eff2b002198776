// The sharing centre and the screens behind it, against a server that says what each test wants.
#include <chrono>

#include "core/storage/project_pack.h"
#include "core/storage/wire/list_answers.h"
#include "core/storage/wire/request_fields.h"
#include "core/storage/wire/transfer_pace.h"
#include "core/ui/notices.h"
#include "sharing/publish_log.h"
#include "sharing/scripted_server.h"
#include "sharing/sharing_app.h"

namespace brackwind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* error_text = "There was an error, please try again.";
constexpr const char* no_network = "The network does not seem to be working.";
// In the order in which publishing asks for them, which lets a test break one step after the
// other.
constexpr endpoint desktop_steps[] = {endpoint::cleanup, endpoint::game_details, endpoint::data_part,
                                      endpoint::finalize};

// Starts each test in the sharing centre with a game ready to publish and the desktop's steps
// answered with "ok". The device is not registered, and other endpoints give 404 until a test sets
// a text. `server` stands first among the members because the app's options come from it.
class sharing_center : public testing::Test {
protected:
    explicit sharing_center(bool phone = false) : app(folder, server.options(phone)) {
        for (const endpoint step : desktop_steps) server.answer(step, "ok");
        app.create_game();
        app.tap_and_settle("btn_sharing_center");
    }

    // Sets the id in memory only: no request is sent and no device record is written.
    void register_device() { app.state().app_identity.DEVELOPER_UID = developer_id; }
    // Holds the next frame back until a request in flight has moved, so that the frames that an answer takes
    // to arrive do not grow with the machine's load.
    void await_answers() { app.app().current_stage().device().http.await_traffic(std::chrono::seconds(5)); }
    std::string device_record() const { return file_text(app.app_path().device_record()); }
    void expect_back_in_centre(std::string_view toast) const {
        EXPECT_EQ(app.screen(), "room_sharing_center");
        EXPECT_EQ(app.toast(), toast);
        EXPECT_FALSE(app.shows_please_wait());
    }
    void open_published_games() {
        register_device();
        // The second game starts with status "0". The tests of toggling and deleting work on it,
        // at index 1, so that a mix-up with the first would show.
        const listed_game games[] = {{"One", "f1", "fps", "1"}, {"Two", "f2", "fps", "0"}};
        server.answer(endpoint::published_games, encode_published_games(games));
        app.tap_and_settle("btn_published_games");
    }

    scripted_server server;
    scratch_folder folder;
    sharing_app app;
};

// Phones publish through other endpoints. The upload of the pack and its finalizing have no answer
// here unless a test gives one.
class sharing_center_on_phone : public sharing_center {
protected:
    sharing_center_on_phone() : sharing_center(true) {}
};

TEST_F(sharing_center, tells_of_a_newer_version) {
    // The first visit, made by the constructor, got no answer to its version check and so showed
    // nothing. Leaving and coming back makes the app ask again.
    EXPECT_EQ(app.dialog_text(), "");
    server.answer(endpoint::version_check, "8");
    app.back();
    app.tap_and_settle("btn_sharing_center");
    EXPECT_EQ(app.dialog_text(), "A NEW VERSION HAS BEEN RELEASED.");
}

TEST_F(sharing_center, rewrites_the_device_record_only_when_the_server_accepts) {
    const std::string id_line = developer_id + '\n';
    // The cases build on each other, and `record` is what must be on disk after each. The first
    // answer has 18 + 1 + 17 = 36 characters, as many as a proper id, but is turned down for the
    // line break inside it. The third is accepted, and the break in the name becomes a space so
    // that the record keeps its lines. A name of 51 characters is refused and leaves the record as
    // it was, while 50 are allowed.
    const struct {
        std::optional<std::string> answer;
        std::string name, toast, record;
    } cases[] = {
        {std::string(18, 'a') + '\n' + std::string(17, 'a'), "A", "", "\nnew\n"},
        {std::nullopt, "B", no_network, "\nnew\n"},
        {developer_id, "C\nD", "Device successfully activated.", "C D\n" + id_line},
        {"failed", "E", "Activation failed, please try again.", "C D\n" + id_line},
        {"ok", std::string(51, 'F'), "The name is too long (max. 50 character).", "C D\n" + id_line},
        {"ok", std::string(50, 'G'), "Developer name successfully updated.",
         std::string(50, 'G') + '\n' + id_line},
    };
    for (const auto& each : cases) {
        server.answer(endpoint::register_device, each.answer);
        app.activate(each.name);
        EXPECT_EQ(app.toast(), each.toast);
        EXPECT_EQ(device_record(), each.record);
    }
    // The record holds the id by which the server knows the device, so other users of the machine
    // may not read it.
    EXPECT_EQ(std::filesystem::status(app.app_path().device_record()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(sharing_center, a_registration_that_cannot_be_saved_is_no_success) {
    server.answer(endpoint::register_device, developer_id);
    // The server accepts the device, but the record cannot be written. The user must then see the
    // dialog and not the toast that reports success.
    block_file(app.app_path().device_record());
    app.activate("Ann");
    EXPECT_EQ(app.dialog_text(), "Could not save device.dat.");
    EXPECT_EQ(app.toast(), "");
}

TEST_F(sharing_center, publishing_needs_a_registered_device_and_a_level) {
    // The registration is checked only after the question has been answered with yes, while the
    // missing levels are reported on the tap itself.
    app.start_publishing();
    expect_back_in_centre("Please activate your device.");
    // Removes the level that create_game added at the end, which leaves nothing but system levels.
    app.store().levels.pop_back();
    app.tap("btn_publish_current");
    EXPECT_EQ(app.dialog_text(), "It seems your game has no playable levels.");
    app.yes();
    // A system level that could not be read.
    const std::unique_ptr<class_level> title = take_out(app.store().levels, *app.store().levels.front());
    app.tap("btn_publish_current");
    EXPECT_EQ(app.dialog_text(), "The levels of this game could not be read, so it cannot be published.");
}

TEST_F(sharing_center, publishing_logs_its_steps_and_leaves_no_pack) {
    register_device();
    app.start_publishing();
    // Looked at before settling, while the requests are still on their way.
    EXPECT_TRUE(app.shows_please_wait());
    app.settle();
    const publish_game_log& log = *app.find<publish_game_log>();
    EXPECT_THAT(log.log,
                ElementsAre("UPLOADING 'MAZE'...PLEASE WAIT.", "GAME IS READY FOR SENDING.",
                            "CONNECTED TO THE GAME SERVER.", "UPDATING DETAILS...", "DETAILS ARE UPDATED.",
                            "UPLOADING GAME DATA...", "GAME SUCCESSFULLY PUBLISHED!"));
    // This pixel lies close to the right end of the progress bar, so it has the bar's colour only
    // when the bar is full.
    EXPECT_EQ(app.shot().at(945, 600), color::rgb(0, 128, 0));
    // The number of parts sent must agree with the number that the log counts up to.
    EXPECT_THAT(server.received(endpoint::data_part), SizeIs(log.maxpart));
    EXPECT_FALSE(app.shows_please_wait());
    EXPECT_FALSE(file_exists(project_pack_file(app.store())));
}

TEST_F(sharing_center, a_toast_while_publishing_leaves_the_log_and_the_progress_bar_in_view) {
    register_device();
    app.start_publishing();
    app.settle();
    show_toast(app.app().current_stage(), app.state().app_settings, "Device successfully activated.");
    app.wait(1);
    const rect plate = *app.toast_plate();
    // Seven lines of 32 each, as many as a successful publication logs, reach from 85 down to 309.
    const rect log_lines{10, 85, 940, 7 * 32};
    const rect success_text = rect::around({480, 468}, 940, 36);
    for (const rect shown : {log_lines, success_text, rect::spanning(10, 580, 950, 635)})
        EXPECT_FALSE(plate.overlaps(shown)) << shown.y;
}

TEST_F(sharing_center, a_step_that_is_refused_or_unanswered_ends_publishing) {
    register_device();
    for (const endpoint step : desktop_steps) {
        // Each of the four steps fails in two ways, by a refusal and by no answer at all, which
        // makes eight attempts. Setting the step back to "ok" afterwards makes sure that the next
        // round fails at its own step and not at an earlier one.
        for (const auto& answer : {std::optional<std::string>("failed"), {}}) {
            server.answer(step, answer);
            app.start_publishing();
            app.settle();
            expect_back_in_centre(error_text);
        }
        server.answer(step, "ok");
    }
}

TEST_F(sharing_center, a_pack_that_cannot_be_written_is_not_announced) {
    register_device();
    block_file(project_pack_file(app.store()));
    app.start_publishing();
    app.settle();
    expect_back_in_centre(error_text);
    // The pack is written before the first request, so the server must not have heard of the game
    // at all.
    EXPECT_THAT(server.received(endpoint::cleanup), IsEmpty());
}

TEST_F(sharing_center, an_unanswered_clean_up_times_out_after_ten_seconds) {
    register_device();
    server.hold();
    app.start_publishing();
    while (app.find<publish_game_log>()->log.size() < 2) app.wait(1);
    // The ten seconds are 600 frames, counted from the second line of the log. After 599 the
    // screen is still there, and the next frame ends it.
    app.wait(599);
    EXPECT_EQ(app.screen(), "room_publish_current_game");
    app.wait(1);
    expect_back_in_centre("Cannot connect to the Game Server, please enable WIFI and try again.");
}

TEST_F(sharing_center, an_ok_in_the_last_frames_of_the_clean_up_still_times_out) {
    register_device();
    server.hold();
    app.start_publishing();
    while (app.find<publish_game_log>()->log.size() < 2) app.wait(1);
    // Leaves 15 frames of the 600, in which the answer arrives but must not save the publication.
    app.wait(585);
    server.release();
    int frames = 585;
    // Goes on frame by frame until the answer is in, and keeps count. If that happens at 588, for
    // instance, the wait below is the remaining 12.
    for (; app.app().current_stage().device().http.busy() && frames < 599; ++frames) {
        await_answers();
        app.wait(1);
    }
    ASSERT_LT(frames, 599) << "the ok came too late to show anything";
    app.wait(600 - frames);
    expect_back_in_centre("Cannot connect to the Game Server, please enable WIFI and try again.");
    // The next step was never asked for, so the late answer has not carried on behind the
    // time-out.
    EXPECT_THAT(server.received(endpoint::game_details), IsEmpty());
}

TEST_F(sharing_center, the_ok_of_the_clean_up_stops_its_time_out) {
    register_device();
    // This answer neither ends publishing with an error nor lets it go on, so the app stays on its
    // screen. The 700 frames are more than the clean-up's 600, and a time-out left running would
    // have shown.
    server.answer(endpoint::game_details, "0");
    app.start_publishing();
    app.settle();
    app.wait(700);
    EXPECT_EQ(app.screen(), "room_publish_current_game");
    app.back();
    expect_back_in_centre("");
}

TEST_F(sharing_center_on_phone, an_upload_that_is_not_taken_is_not_finalized) {
    register_device();
    server.answer(endpoint::pack_upload, "<html>");
    app.start_publishing();
    app.settle();
    expect_back_in_centre(error_text);
    // One attempt and no more: the upload is neither repeated nor followed by the finalizing
    // request.
    EXPECT_THAT(server.received(endpoint::pack_upload), SizeIs(1));
    EXPECT_THAT(server.received(endpoint::finalize_android), IsEmpty());
}

TEST_F(sharing_center_on_phone, an_unanswered_upload_times_out) {
    register_device();
    // Only the upload is held, so the steps before it run normally.
    server.hold(endpoint::pack_upload);
    app.start_publishing();
    while (app.find<publish_game_log>()->log.back() != "UPLOADING GAME DATA...") {
        // Frames run far faster than requests, and would use up the clean-up's time-out before it is
        // answered.
        await_answers();
        app.wait(1);
        // Ends the loop if publishing breaks off early, when the log would never reach the awaited
        // line.
        ASSERT_EQ(app.screen(), "room_publish_current_game");
    }
    // Read while the upload is still waiting, because publishing removes the pack when it ends.
    const auto pack_size = static_cast<std::size_t>(get_filesize(project_pack_file(app.store())).value());
    // The pace that the server keeps to as well.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(protocol_pace.whole(pack_size)).count();
    // The time allowed is cut to whole seconds before it is turned into frames. At 60 frames a
    // second, 30.7 seconds would count as 30, so this would wait 1799 frames and the next one
    // would bring the time-out.
    app.wait(static_cast<int>(seconds) * frames_per_second - 1);
    EXPECT_EQ(app.screen(), "room_publish_current_game");
    app.wait(1);
    expect_back_in_centre(error_text);
    app.settle();
    EXPECT_THAT(server.received(endpoint::finalize_android), IsEmpty());
}

TEST_F(sharing_center, published_games_are_not_asked_for_without_registration) {
    // The screen opens all the same; just the request is left out.
    app.tap_and_settle("btn_published_games");
    EXPECT_EQ(app.screen(), "room_published_games");
    EXPECT_THAT(server.received(endpoint::published_games), IsEmpty());
}

TEST_F(sharing_center, a_list_that_cannot_be_had_leads_back) {
    register_device();
    app.tap_and_settle("btn_published_games");
    expect_back_in_centre(no_network);
    // The first try got status 404, which counts as a network that does not work. An answer that
    // arrives but is no list has a message of its own.
    server.answer(endpoint::published_games, "<html>");
    app.tap_and_settle("btn_published_games");
    expect_back_in_centre("Unable to get the game list.");
}

TEST_F(sharing_center, toggles_change_one_game_at_a_time) {
    open_published_games();
    server.answer(endpoint::game_state, "ok");
    server.hold();
    app.tap("published_game_status_button", 1);
    // Made while the first change is still held, so it must be ignored. The requests compared at
    // the end are both for f2, and none is for f1.
    app.tap("published_game_status_button", 0);
    server.release();
    app.settle();
    EXPECT_EQ(app.toast(), "Status changed.");

    server.answer(endpoint::game_state, "failed");
    app.tap_and_settle("published_game_status_button", 1);
    expect_back_in_centre(error_text);
    // The first change succeeded, so the second tap asks for the opposite status, which is why the
    // two bodies differ in s.
    EXPECT_THAT(server.received(endpoint::game_state),
                ElementsAre(testing::EndsWith("&f=ZjI=&s=MQ=="), testing::EndsWith("&f=ZjI=&s=MA==")));
}

TEST_F(sharing_center, a_game_is_deleted_only_on_yes) {
    open_published_games();
    app.tap("published_game_delete_button", 1);
    app.no();
    app.settle();
    EXPECT_THAT(server.received(endpoint::delete_game), IsEmpty());
    app.tap("published_game_delete_button", 1);
    app.yes();
    app.settle();
    // The file name shows that the game at index 1 was meant. No answer was set for deleting, so
    // after the yes the app reports an error and returns to the centre.
    EXPECT_EQ(request_fields(server.received(endpoint::delete_game).at(0)).text('f'), "f2");
    expect_back_in_centre(error_text);
}

}  // namespace
}  // namespace brackwind
