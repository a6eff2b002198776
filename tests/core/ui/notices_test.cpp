/*
 * Runs the app and checks where its passing notices appear, how long they last and what ends them.
 * A toast's place depends on what lies on the current stage, so two of the placement tests first
 * make the existing objects inactive, add their own, and let a frame pass before measuring the
 * plate. A toast carries over to the next screen, the please-wait overlay goes with its screen,
 * and a message stays until its button is tapped.
 */
#include "core/ui/notices.h"

#include "art/look/theme.h"
#include "core/ui/depths.h"
#include "core/ui/drag_list.h"
#include "core/ui/kept_in_view.h"
#include "support/test_app.h"

namespace brackwind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct notices : testing::Test {
    notices() { app.create_project("Test", "empty"); }
    // Asked for afresh at each use, because a tap in a test may have changed the screen.
    stage& shown() { return app.app().current_stage(); }

    scratch_folder folder;
    test_app app{folder};
    // A reference into the app's live state: a test that changes it changes what the app itself
    // sees, and app must be declared first.
    app_settings& settings = app.state().app_settings;
};

TEST_F(notices, a_toast_is_held_by_its_length_and_outlives_the_screen) {
    show_toast(shown(), settings, "Replaced");
    // Takes the place of the toast before it. The ä is one character but two bytes in UTF-8, so
    // this text counts 11 or 12 depending on which is counted, and the exact frames below would
    // notice a change.
    show_toast(shown(), settings, "Gäme saved.");
    app.tap("btn_global_settings");
    app.wait(47);
    EXPECT_DOUBLE_EQ(shown().first<toast>()->alpha, 1);
    EXPECT_EQ(app.shot().at(480, 562), color::hex(0x101018));
    // 47 + 108 = 155 frames waited since the tap and the toast is still up; the next frame removes
    // it.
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
    // The tool toast replaced the general one, while the rating toast stands beside it. The unseen
    // toast neither showed nor cleared what was there.
    EXPECT_THAT(app.toasts(), ElementsAre("tool", "rating"));
}

TEST_F(notices, a_toast_rises_clear_of_controls_and_kept_texts_but_may_cover_lists_and_backdrops) {
    for (screen_object* each : shown().all()) each->active = false;
    show_toast(shown(), settings, "Game saved.");
    app.wait(1);
    // Where the plate rests with no active control in its way; each case below is measured against
    // it.
    const rect home = *app.toast_plate();
    // Spans y 600 to 630, so a toast that rises clear of it with a gap of 8 must end at 592 or
    // higher.
    constexpr rect in_band{300, 600, 360, 30};

    const struct {
        const char* what;
        std::function<void(stage&)> lay_out;
        bool rises;
    } cases[] = {
        {"a button", [&](stage& shown) { shown.add<screen_object>("button", in_band); }, true},
        {"a status line", [&](stage& shown) { keep_in_view(shown, in_band); }, true},
        {"an empty list's note",
         [&](stage& shown) {
             shown.add<drag_list>(
                 "list", app.state().touch_state, 0,
                 drag_list_options{.window = {0, 560, 960, 80}, .empty_note = "Nothing yet."});
         },
         true},
        {"a list entry",
         [&](stage& shown) {
             auto& list = shown.add<drag_list>("list", app.state().touch_state, 0);
             list.add_entry(
                 "entry", in_band, any_top, [](painter&, rect, bool) {}, [] {});
         },
         false},
        {"a backdrop",
         [&](stage& shown) { shown.add<screen_object>("grid", design_space, depth_of::backdrop); }, false},
        {"a hidden button",
         [&](stage& shown) { shown.add<screen_object>("button", in_band).visible = false; }, false},
        {"a panel that holds a button",
         [&](stage& shown) {
             // Covers the whole screen, yet the toast must still clear the button in front of it.
             // The wall in the last case leaves no better place anywhere, so there the toast stays
             // down.
             shown.add<screen_object>("panel", design_space, 20);
             shown.add<screen_object>("button", in_band);
         },
         true},
        {"controls all over", [&](stage& shown) { shown.add<screen_object>("wall", design_space); }, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Remembers what stood before the case, so that whatever it adds, directly or through a
        // helper, can be removed afterwards.
        std::vector<screen_object*> before = shown().all();
        each.lay_out(shown());
        app.wait(1);
        const rect plate = *app.toast_plate();
        // One toast serves all the cases, so a case that expects no rise also shows that the plate
        // comes back down after an earlier one lifted it.
        EXPECT_EQ(plate.y < home.y, each.rises);
        if (each.rises) {
            EXPECT_LE(plate.bottom(), in_band.y - 8);
        }
        for (screen_object* added : shown().all()) {
            // The toast is spared, since the next case reads its plate again.
            if (std::ranges::count(before, added) == 0 && !dynamic_cast<toast*>(added)) added->remove();
        }
    }
}

TEST_F(notices, with_no_free_place_a_toast_hides_the_least) {
    for (screen_object* each : shown().all()) each->active = false;
    // A post down the middle meets every place; a low bank of keys and a high button meet some.
    constexpr rect post{470, 0, 20, 640};
    constexpr rect keys{0, 330, 960, 310};
    constexpr rect high{400, 20, 40, 40};
    for (const rect area : {post, keys, high}) shown().add<screen_object>("control", area);
    show_toast(shown(), settings, "Game saved.");
    app.wait(1);
    // Grown by the 8 pixel gap on every side. The checks below put its bottom above 322 and at
    // most 330, so the plate itself ends above 322 by no more than 8 pixels.
    const rect plate = app.toast_plate()->inset(-8, -8);
    EXPECT_LE(plate.bottom(), keys.y);
    EXPECT_FALSE(plate.overlaps(high));
    EXPECT_TRUE(plate.overlaps(post));
    // Of the places that hide only the post, the lowest.
    EXPECT_GT(plate.bottom(), keys.y - 8);
}

TEST_F(notices, on_the_level_editor_and_the_new_object_screen_a_toast_hides_no_control) {
    const struct {
        std::vector<const char*> taps;
        // Names of objects that the toast is allowed to cover on that screen.
        std::initializer_list<std::string_view> coverable;
    } screens[] = {
        {{"btn_level_manager", "btn_level_manager_create", "btn_level_properties_edit_level",
          "led_tool_draw"},
         {"level_editor"}},
        {{"btn_object_manager", "btn_object_manager_create", "btn_create_object_ok"}, {"btn_create_object"}},
    };
    for (const auto& each : screens) {
        for (const char* name : each.taps) app.tap(name);
        SCOPED_TRACE(app.screen());
        // The taps themselves must have brought up a toast; the test shows none of its own.
        ASSERT_TRUE(app.toast_plate());
        EXPECT_THAT(app.objects_under_toast(each.coverable), IsEmpty());
        // The level editor's hint and status stand beside its down arrow, and stay in view without it.
        EXPECT_LT(app.toast_plate()->bottom(), 603);
        // The inner each is an object and hides the outer one, a screen. Where no object has this
        // name, the loop checks nothing.
        for (screen_object* each : shown().all()) {
            if (each->name != "led_down_arrow") continue;
            each->active = false;
            app.wait(1);
            EXPECT_LE(app.toast_plate()->bottom(), 603 - 8);
        }
        while (app.screen() != "room_create_game_menu") app.back();
    }
}

TEST_F(notices, the_please_wait_overlay_turns_every_ten_frames_and_ends_with_its_screen) {
    please_wait(shown(), true);
    // Asking twice must leave a single overlay.
    please_wait(shown(), true);
    EXPECT_EQ(shown().all<please_wait_overlay>().size(), 1u);
    const image first = app.shot();
    EXPECT_EQ(first.at(400, 320), theme::panel);
    // Nine frames leave the picture as it was, and the tenth turns it.
    app.wait(9);
    EXPECT_TRUE(app.shot() == first);
    app.wait(1);
    EXPECT_FALSE(app.shot() == first);
    // Leaving the screen ends the overlay, with no call to switch it off.
    app.tap("btn_global_settings");
    EXPECT_FALSE(shown().first<please_wait_overlay>());
}

TEST_F(notices, a_message_survives_a_restart_and_its_button_acts_on_nothing_beneath) {
    shown().show_message("Broken");
    shown().restart_app();
    app.wait(1);
    EXPECT_EQ(app.dialog_text(), "Broken");
    // A tap away from the button must not close the message.
    app.tap({100, 100});
    EXPECT_EQ(app.dialog_text(), "Broken");
    // Hits the button. The screen must still be the title afterwards, which shows that the same
    // tap did not also reach a control under the dialog.
    app.tap({688, 328});
    EXPECT_EQ(app.dialog_text(), "");
    EXPECT_EQ(app.screen(), "room_title");
}

}  // namespace
}  // namespace brackwind
