/*
 * Scripts the server's answer to the video list request, opens the list from the menu and checks
 * the toast, the screen, the list's position and the links handed out. The server supplies the
 * app's options, so the fixture declares it before the app, which is then destroyed first.
 */
#include "core/storage/wire/list_answers.h"
#include "sharing/scripted_server.h"
#include "sharing/sharing_app.h"

namespace brackwind {
namespace {

class video_tutorials : public testing::Test {
protected:
    video_tutorials() { app.create_project(); }

    void open_with(std::optional<std::string> answer) {
        server.answer(endpoint::video_list, std::move(answer));
        app.tap_and_settle("btn_video_tutorials");
    }

    scripted_server server;
    scratch_folder folder;
    sharing_app app{folder, server.options()};
};

TEST_F(video_tutorials, say_why_there_are_none) {
    const struct {
        std::optional<std::string> answer;
        const char *toast, *screen;
    } cases[] = {
        {"{}", "", "room_video_manager"},
        {"[]", "No videos are available.", "room_video_manager"},
        {"<html>", "Unable to get the video list.", "room_create_game_menu"},
        {std::nullopt, "The network does not seem to be working.", "room_create_game_menu"},
    };
    for (const auto& each : cases) {
        open_with(each.answer);
        EXPECT_EQ(app.toast(), each.toast);
        EXPECT_EQ(app.screen(), each.screen);
        EXPECT_FALSE(app.shows_please_wait());
        // The next pass taps the menu's button again, so a pass that reached the list has to leave
        // it; one that failed is still on the menu.
        if (app.screen() == "room_video_manager") app.back();
    }
}

TEST_F(video_tutorials, open_web_links_on_a_tap_and_scroll_at_double_speed) {
    std::vector<listed_video> videos(10, {"Doors", "Keys and locks", "https://example.org/doors"});
    videos[1].video_url = "file:///etc/passwd";
    open_with(encode_videos(videos));

    app.tap("video_button", 1);
    // The list moves by twice the finger's 40, which takes its top from 80 to 0.
    app.drag({600, 400}, {600, 360});
    EXPECT_EQ(app.bounds_of("video_button").y, 0);
    EXPECT_THAT(app.take_links(), testing::IsEmpty());

    app.drag({250, 400}, {250, 240});
    EXPECT_EQ(app.bounds_of("video_button").y, 0);
    EXPECT_THAT(app.take_links(), testing::ElementsAre("https://example.org/doors"));

    // Twice 400 would carry the top to -800, but it stops once the list has moved 520 from its
    // start at 80.
    app.drag({600, 600}, {600, 200}, 40);
    EXPECT_EQ(app.bounds_of("video_button").y, 80 - 520);
}

}  // namespace
}  // namespace brackwind
