/*
 * Checks the title, win, game over and level selector screens by tapping them and by measuring
 * colours in screenshots. The helpers turn pixels into units of the run's space, 480 by 320, of
 * which the shots show two pixels to a unit. The palette's red and blue mark text, pictures and
 * backgrounds, so an extent of one colour tells where a thing lies and whether it is shown at all.
 * Settings are made before a run starts, and a changed setting needs a new run.
 */
#include "platform/images/image_file.h"
#include "runtime/screens/flow_app.h"
#include "runtime/screens/title_effect.h"

namespace brackwind {
namespace {

using testing::ElementsAre;

constexpr int red_entry = 180;
constexpr int blue_entry = 5;

// From the leftmost to the rightmost pixel of a colour, in the run's space.
int width_of(const image& shot, color wanted) {
    // Only rows 120 to 519 are searched, which leaves the title's top band out. A colour that
    // fills the width gives (959 - 0) / 2 = 479, and a colour that is not found gives 0, as its
    // right end stays left of its left end.
    int left = shot.width();
    int right = 0;
    for (int y = 120; y < 520; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.at(x, y) != wanted) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return std::max(0, right - left) / 2;
}

// The boxes of the toggles and stars hold their edges, so a touch on the line between two acts on both.
TEST(title_screen, the_top_band_holds_the_toggles_and_all_below_starts_the_game) {
    scratch_folder folder;
    flow_app app(folder, 0);
    app.run(level_role::TITLE);
    // A test run has no stars to rate with, unlike the installed game in the next test.
    EXPECT_TRUE(app.objects("game_rate_buttons").empty());
    // The expected values build on the taps before, starting with both toggles on. The boxes reach
    // from 0 to 50 and from 50 to 100, edges included: x = 50 switches both off, 51 and 100 reach
    // the music alone, and 101 reaches neither.
    const struct {
        point tap;
        bool sounds;
        bool music;
    } steps[] = {{{50, 50}, false, false},  {{51, 0}, false, true}, {{101, 20}, false, true},
                 {{100, 50}, false, false}, {{0, 0}, true, false},  {{300, 50}, true, false}};
    for (const auto& step : steps) {
        app.tap(step.tap);
        EXPECT_EQ(app.game().game_sounds, step.sounds) << step.tap.x;
        EXPECT_EQ(app.game().game_music, step.music) << step.tap.x;
        EXPECT_EQ(app.place(), "TITLE");
    }
    // The first row below the band, at y = 51, starts the game. With no levels of its own it is
    // won at once.
    app.tap({479, 51});
    EXPECT_EQ(app.place(), "WIN");
}

TEST(title_screen, every_star_under_a_release_rates_and_a_failure_replaces_the_toast_on_any_screen) {
    scratch_folder folder;
    // Nothing is expected to answer at this address, so the ratings sent below fail.
    flow_app app(folder, 1, {.server = "127.0.0.1:1"});
    app.play();
    // The stars are 50 wide and begin at 230. At 280 the first and the second both rate, and the
    // toast of the second replaces the other, while 281 belongs to the second alone.
    const std::pair<float, const char*> cases[] = {{230, "1 STAR ADDED TO THIS GAME."},
                                                   {280, "2 STARS ADDED TO THIS GAME."},
                                                   {281, "2 STARS ADDED TO THIS GAME."},
                                                   {479, "5 STARS ADDED TO THIS GAME."}};
    for (const auto& [x, toast] : cases) {
        app.down({x, 50});
        app.up();
        app.wait(1);
        EXPECT_THAT(app.toasts(), ElementsAre(toast));
    }
    // The run is left before the failures are in, so their toast has to appear on another screen.
    app.current_stage().enter(room::room_restart_menu);
    app.settle();
    EXPECT_THAT(app.toasts(), ElementsAre("The network does not seem to be working."));
}

TEST(system_screens, the_way_home_opens_after_60_frames) {
    scratch_folder folder;
    flow_app app(folder, 0);
    for (const level_role role : {level_role::WIN, level_role::GAMEOVER, level_role::LEVELSELECTOR}) {
        app.run(role);
        // The first tap comes too early. The frames it takes itself carry the screen past the
        // limit, so the same tap then works.
        app.wait(57);
        app.tap({20, 20});
        EXPECT_NE(app.place(), "TITLE");
        app.tap({20, 20});
        EXPECT_EQ(app.place(), "TITLE");
    }
}

// The area of a colour, in the run's space. Empty when the colour is not shown.
rect area_of(const image& shot, color wanted) {
    // A right end of -1 means that no pixel has matched. Both ends belong to the area, hence the +
    // 1: a single pixel at x = 4 gives x = 2 and a width of 0.5.
    int left = shot.width(), top = shot.height(), right = -1, bottom = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.at(x, y) != wanted) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {left / 2.0f, top / 2.0f, (right - left + 1) / 2.0f, (bottom - top + 1) / 2.0f};
}

// The bands of rows, within an area of the run's space, that show anything but the colour at its corner.
int marked_bands(const image& shot, rect area) {
    const color face = shot.at(static_cast<int>(area.x * 2), static_cast<int>(area.y * 2));
    int bands = 0;
    bool in_band = false;
    for (int y = static_cast<int>(area.y * 2); y < static_cast<int>(area.bottom() * 2); ++y) {
        bool marked = false;
        for (int x = static_cast<int>(area.x * 2); x < static_cast<int>(area.right() * 2); ++x)
            marked = marked || shot.at(x, y) != face;
        // A band is counted at its first marked row only. Rows that are clear, marked, marked,
        // clear, marked make two bands.
        bands += marked && !in_band;
        in_band = marked;
    }
    return bands;
}

// Of ours, the title screen shows a row of symbols on each control of its top band, and no caption.
TEST(system_screens, show_only_the_games_own_picture_below_the_top_band) {
    scratch_folder folder;
    flow_app app(folder, 1);
    const color blue = app.store().palette[blue_entry];
    // The picture asked for does not exist, so the plain background has to fill the screen with no
    // message in its place.
    for (const char* stem : {"screen_title_", "screen_win_", "screen_gameover_"}) {
        app.set(std::string(stem) + "background_color", blue_entry);
        app.set(std::string(stem) + "image", 1);
        app.set(std::string(stem) + "image_file", "missing.png");
    }
    app.play();
    for (const level_role role : {level_role::TITLE, level_role::WIN, level_role::GAMEOVER}) {
        app.run(role);
        // Long enough for anything that appears with the way home, after 60 frames, to be in the
        // shot.
        app.wait(100);
        // The crop starts at unit 51, the first row below the band, and takes the remaining 538 of
        // 640 rows.
        const image below_band = app.shot().cropped({0, 102, 960, 538});
        EXPECT_EQ(std::ranges::count(below_band.pixels(), blue), 960 * 538) << static_cast<int>(role);
        if (role != level_role::TITLE) continue;
        // The inset keeps the borders of the controls out of the count. A caption under the
        // symbols would make a second band.
        for (const rect control : {rect{0, 0, 50, 50}, rect{50, 0, 50, 50}, rect{230, 0, 250, 50}})
            EXPECT_EQ(marked_bands(app.shot(), control.inset(6)), 1) << control.x;
    }
}

TEST(system_screens, a_picture_of_any_size_has_its_middle_on_the_screens) {
    scratch_folder folder;
    flow_app app(folder, 0);
    const color red = app.store().palette[red_entry];
    const color blue = app.store().palette[blue_entry];
    app.set("screen_win_image", 1);
    app.set("screen_win_image_file", "_win.png");
    // A blue picture with a red middle.
    const struct {
        int w;
        int h;
        rect blue;
    } cases[] = {{240, 160, {120, 80, 240, 160}},
                 {1000, 400, run_space},
                 {1001, 401, run_space},
                 {100, 2000, {190, 0, 100, 320}}};
    for (const auto& each : cases) {
        image picture(each.w, each.h, blue);
        const pixel_rect middle{each.w / 2 - 10, each.h / 2 - 10, 20, 20};
        picture.fill(middle, red);
        ASSERT_TRUE(save_png(app.store().folder / "_win.png", picture));
        app.run(level_role::WIN);
        app.wait(1);
        // For the width of 1001 the corner lies at 240 - 500.5 = -260.5 and the red middle at
        // -260.5 + 490 = 229.5, which is a whole pixel, 459, in the shot.
        const point corner = run_space.centre() - point{each.w / 2.0f, each.h / 2.0f};
        EXPECT_EQ(area_of(app.shot(), red), (rect{corner.x + middle.x, corner.y + middle.y, 20, 20}))
            << each.w;
        EXPECT_EQ(area_of(app.shot(), blue), each.blue) << each.w;
    }
}

TEST(system_screens, a_long_text_is_scaled_down_and_the_elastic_effect_squeezes_it) {
    scratch_folder folder;
    flow_app app(folder, 0);
    const color red = app.store().palette[red_entry];
    app.set("screen_title_text", std::string(40, 'H'));
    app.set("screen_title_text_color", red_entry);
    app.run(level_role::TITLE);
    app.wait(1);
    EXPECT_NEAR(width_of(app.shot(), red), 438, 2);

    app.set("screen_title_text_effect", static_cast<int>(title_effect::ELLASTIC));
    app.run(level_role::TITLE);
    app.wait(250);
    // The same text is measured as before, so the squeezed width is 438 * 0.7, about 307.
    EXPECT_NEAR(width_of(app.shot(), red), 438 * 0.7, 3);
}

TEST(system_screens, a_picture_comes_only_from_the_games_own_folder) {
    scratch_folder folder;
    flow_app app(folder, 0);
    const color red = app.store().palette[red_entry];
    const color blue = app.store().palette[blue_entry];
    const path outside = app.store().folder.parent_path() / "private.png";
    ASSERT_TRUE(save_png(app.store().folder / "_win.png", image(480, 320, red)));
    ASSERT_TRUE(save_png(outside, image(480, 320, red)));
    app.set("screen_win_background_color", blue_entry);
    app.set("screen_win_image", 1);

    // Only the first name may show red. The picture outside is named twice, by a relative and by
    // an absolute path, and would be just as red if either were followed.
    for (const std::string name :
         {"_win.png", "missing.png", "settings.dat", "../private.png", outside.c_str()}) {
        app.set("screen_win_image_file", name);
        app.run(level_role::WIN);
        app.wait(1);
        EXPECT_EQ(width_of(app.shot(), name == "_win.png" ? red : blue), 479) << name;
    }
}

TEST(title_effects, keep_their_pace) {
    // Each call starts a new animation, so the frames count from its beginning.
    const auto pose_after = [](title_effect effect, int frames) {
        title_animation animation(effect);
        for (int frame = 0; frame < frames; ++frame) animation.advance();
        return animation.pose();
    };
    EXPECT_NEAR(pose_after(title_effect::FADE_IN_OUT, 50).opacity, 0.5, 1e-6);
    // The opacity moves by about 0.01 a frame, and the tolerance allows for one such step.
    EXPECT_NEAR(pose_after(title_effect::FADE_IN_OUT, 100).opacity, 1, 0.011);
    EXPECT_NEAR(pose_after(title_effect::WAVE, 47).offset.y, -8, 0.01);
    EXPECT_EQ(pose_after(title_effect::EARTHQUAKE, 5).offset, point());
    EXPECT_NE(pose_after(title_effect::EARTHQUAKE, 6).offset, point());
    // The offset changes at frame 6 and still holds at frame 11. The two come from separate
    // animations, so the shaking has to be repeatable.
    EXPECT_EQ(pose_after(title_effect::EARTHQUAKE, 11).offset,
              pose_after(title_effect::EARTHQUAKE, 6).offset);
    EXPECT_NEAR(pose_after(title_effect::ELLASTIC, 2).stretch.y, 1.0975, 1e-6);
}

}  // namespace
}  // namespace brackwind
