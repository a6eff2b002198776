#include "core/ui/notices.h"

#include "art/look/theme.h"
#include "support/test_app.h"

namespace brackwind {
namespace {

using testing::ElementsAre;

struct notices : testing::Test {
    notices() { app.create_project("Test", "empty"); }
    stage& shown() { return app.app().current_stage(); }

    scratch_folder folder;
    test_app app{folder};
    app_settings& settings = app.state().app_settings;
};

TEST_F(notices, a_toast_is_held_by_its_length_and_outlives_the_screen) {
    show_toast(shown(), settings, "Replaced");
    show_toast(shown(), settings, "Gäme saved.");
    app.tap("btn_global_settings");
    app.wait(47);
    EXPECT_DOUBLE_EQ(shown().first<toast>()->alpha, 1);
    EXPECT_EQ(app.shot().at(480, 562), color::hex(0x101018));
    app.wait(108);
    EXPECT_THAT(app.toasts(), ElementsAre("Gäme saved."));
    app.wait(1);
    EXPECT_THAT(app.toasts(), ElementsAre());
}

TEST_F(notices, only_the_rating_toast_shows_without_icon_help) {
    show_toast(shown(), settings, "general");
    show_tool_toast(shown(), settings, "tool");
    settings.show_icon_help = false;
    show_toast(shown(), settings, "unseen");
    show_rate_toast(shown(), "rating");
    EXPECT_THAT(app.toasts(), ElementsAre("tool", "rating"));
}

TEST_F(notices, the_please_wait_overlay_turns_every_ten_frames_and_ends_with_its_screen) {
    please_wait(shown(), true);
    please_wait(shown(), true);
    EXPECT_EQ(shown().all<please_wait_overlay>().size(), 1u);
    const image first = app.shot();
    EXPECT_EQ(first.at(400, 320), theme::panel);
    app.wait(9);
    EXPECT_TRUE(app.shot() == first);
    app.wait(1);
    EXPECT_FALSE(app.shot() == first);
    app.tap("btn_global_settings");
    EXPECT_FALSE(shown().first<please_wait_overlay>());
}

TEST_F(notices, a_message_survives_a_restart_and_its_button_acts_on_nothing_beneath) {
    shown().show_message("Broken");
    shown().restart_app();
    app.wait(1);
    EXPECT_EQ(app.dialog_text(), "Broken");
    app.tap({100, 100});
    EXPECT_EQ(app.dialog_text(), "Broken");
    app.tap({688, 328});
    EXPECT_EQ(app.dialog_text(), "");
    EXPECT_EQ(app.screen(), "room_title");
}

}  // namespace
}  // namespace brackwind
