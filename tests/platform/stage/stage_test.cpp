/*
 * Runs a stage frame by frame and compares, as one string, what its objects were told and in what
 * order. Probes write each event into the fixture's log, and run hands the log over and empties
 * it, so each check sees only the frames just run. Touches, keys and dialog answers go to the
 * device between frames and take effect in the next one.
 */
#include "platform/stage/stage.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/base/text.h"

namespace brackwind {
namespace {

constexpr auto first_room = static_cast<room>(0);
constexpr auto second_room = static_cast<room>(1);

// Writes down what it is told, as "name.event ".
struct probe : screen_object {
    probe(brackwind::stage& stage, std::string name, std::string& log, rect bounds = {})
        : screen_object(stage, std::move(name), bounds), log(log) {}

    void note(const char* event) { log.append(name).append(".").append(event).append(" "); }
    void on_press() override { note("press"); }
    void on_release() override {
        // Written down first, as the action may remove this very probe.
        note("release");
        if (when_released) when_released();
    }
    void on_release_anywhere() override { note("anywhere"); }
    void step() override {
        // Off by default, or each frame would add a step to the logs of the tests that are about
        // something else.
        if (notes_steps) note("step");
    }
    void on_screen_end() override { note("end"); }
    void on_app_end() override { note("quit"); }

    std::string& log;
    bool notes_steps = false;
    action when_released;
};

struct stage_test : testing::Test {
    stage_test() { shown.start(first_room); }

    std::string run(int frames = 1) {
        while (frames-- > 0) shown.run_frame();
        return std::exchange(log, "");
    }
    void click(point place) {
        // Down and up both arrive before the next frame, so the whole click falls within it.
        services.input.finger_down(0, place);
        services.input.finger_up(0);
    }

    // Declared before the stage, whose probes hold a reference to it, so it is destroyed after
    // them.
    std::string log;
    device services{{}, random_generator(1), audio_output::none};
    stage shown{services,
                [this](stage& filled, room id) {
                    // The first room starts empty; the second holds one probe that covers the
                    // whole space.
                    if (id == second_room) filled.add<probe>("next", log, design_space);
                },
                nullptr};
};

TEST_F(stage_test, a_click_within_one_frame_comes_between_timers_and_steps) {
    shown.add<probe>("below", log, design_space).notes_steps = true;
    auto& above = shown.add<probe>("above", log, rect{0, 0, 10, 10});
    above.after(1, [&] { above.note("timer"); });
    click({5, 5});
    // Waits for the second frame, as each frame takes one click. The first click lies in both
    // probes but is pressed on the upper one alone, while the release anywhere reaches both.
    click({50, 5});
    EXPECT_EQ(run(), "above.timer above.press above.release below.anywhere above.anywhere below.step ");
    EXPECT_EQ(run(), "below.press below.release below.anywhere above.anywhere below.step ");
}

TEST_F(stage_test, timers_count_whole_frames_of_a_living_active_owner) {
    auto& owner = shown.add<probe>("a", log);
    // A delay of 0 sets no timer at all.
    owner.after(0, [&] { owner.note("never"); });
    shown.stop_timer(owner.after(1, [&] { owner.note("stopped"); }));
    // Fires in frame 2 and sets a timer of one frame, so the note comes in frame 3.
    owner.after(2, [&] { owner.after(1, [&] { owner.note("chained"); }); });
    owner.after(4, [&] { owner.note("resumed"); });
    owner.after(5, [&] { log += "too late"; });
    EXPECT_EQ(run(2), "");
    EXPECT_EQ(run(), "a.chained ");
    // Three of the four frames of "resumed" have been counted. The ten that follow do not count,
    // so it fires in the first frame after the owner is active again.
    owner.active = false;
    EXPECT_EQ(run(10), "");
    shown.activate_all();
    EXPECT_EQ(run(), "a.resumed ");
    // The timer of 5 frames had one left to go and ends with its owner.
    owner.remove();
    EXPECT_EQ(run(5), "");
}

TEST_F(stage_test, a_handler_may_remove_itself_and_others_and_change_the_screen) {
    auto& actor = shown.add<probe>("actor", log, design_space);
    auto& victim = shown.add<probe>("victim", log);
    shown.add<probe>("lasting", log).persistent = true;
    const handle<probe> named(victim);
    // Removes an object, then the one whose handler is running, then leaves the screen. The rest
    // of the frame must still reach the lasting probe but neither of the removed ones.
    actor.when_released = [&] {
        victim.remove();
        actor.remove();
        shown.enter(second_room);
    };
    click({1, 1});
    EXPECT_EQ(run(), "actor.press actor.release lasting.anywhere lasting.end ");
    EXPECT_FALSE(named);
    shown.shut_down();
    // All hear the end of the screen before any hears the end of the app. The lasting probe has
    // been through two screens and so hears the first event a second time.
    EXPECT_EQ(log, "lasting.end next.end lasting.quit next.quit ");
}

TEST_F(stage_test, a_press_does_not_follow_a_change_of_screen) {
    services.input.finger_down(0, {1, 1});
    shown.enter(second_room);
    run();
    // The new probe lies under the finger but saw no press, so it hears neither a release nor a
    // release anywhere.
    services.input.finger_up(0);
    EXPECT_EQ(run(2), "");
}

TEST_F(stage_test, a_dialog_keeps_its_presses_and_ends_with_the_screen_that_asked) {
    shown.add<probe>("a", log, design_space);
    shown.ask("Sure?", [&] { log += "yes "; });
    services.input.finger_down(0, {1, 1});
    run();
    services.dialogs.confirm();
    // The finger came down while the dialog was open, so lifting it after the answer tells the
    // probe below nothing.
    services.input.finger_up(0);
    EXPECT_EQ(run(2), "yes ");

    shown.ask("Sure?", [&] { log += "late "; });
    shown.show_message("Stays");
    // Drops the question, whose action belongs to the old screen, and keeps the message, which has
    // none.
    shown.enter(second_room);
    run();
    EXPECT_EQ(services.dialogs.current()->prompt, "Stays");
    services.input.key_down(key::back);
    EXPECT_EQ(run(2), "");
    EXPECT_FALSE(services.dialogs.current());
}

TEST_F(stage_test, a_screen_that_an_answer_leaves_hears_no_touch_in_that_frame) {
    shown.add<probe>("a", log, design_space);
    shown.ask("Delete?", [&] { shown.enter(second_room); });
    services.dialogs.confirm();
    // The answer is handled ahead of the click in the same frame, so the probe hears only that its
    // screen ends.
    click({1, 1});
    EXPECT_EQ(run(), "a.end ");
}

TEST_F(stage_test, a_second_finger_holds_a_key_area_in_the_screens_own_space) {
    shown.set_space(run_space);
    shown.add_key_area({375, 245, 50, 50}, key::space);
    services.input.finger_down(1, {801, 541});
    run();
    // The finger at 801, 541 comes out at 400, 270 in the space of the run, inside the key area,
    // which spans 375 to 425 and 245 to 295.
    EXPECT_EQ(shown.input().fingers[1].position, (point{400, 270}));
    EXPECT_TRUE(shown.input().key_pressed(key::space));
    run();
    EXPECT_TRUE(shown.input().key_held(key::space) && !shown.input().key_pressed(key::space));
    services.input.finger_up(1);
    run();
    EXPECT_FALSE(shown.input().key_held(key::space));

    // Comes down to the left of the area and is then dragged into it: the key counts as held, but
    // not as pressed.
    services.input.finger_down(1, {600, 541});
    run();
    services.input.finger_move(1, {801, 541});
    run();
    EXPECT_TRUE(shown.input().key_held(key::space));
    EXPECT_FALSE(shown.input().key_pressed(key::space)) << "a finger that is dragged onto it is no press";
}

// Nothing of "old" is left. The backspace takes off the return, left steps over the e, and ß goes
// in before it: Größe. At the start of the line backspace has nothing to remove, and erase takes
// the G.
TEST(typed_line, is_edited_by_characters_at_the_caret) {
    typed_line line{U"old", 3};
    line.type("Gröe\r");
    line.edit(edit_key::backspace);
    line.edit(edit_key::left);
    line.type("ß");
    line.edit(edit_key::home);
    line.edit(edit_key::backspace);
    line.edit(edit_key::erase);
    EXPECT_EQ(encode_utf8(line.characters), "röße");
}

}  // namespace
}  // namespace brackwind
