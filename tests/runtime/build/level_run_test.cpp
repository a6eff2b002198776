/*
 * Runs levels in the whole app and checks what a player would meet: the run's report, the screen
 * reached, single pixels of the picture and the sound that is mixed. A test sketches its level,
 * runs it by its position in the list or by way of the title, and then waits a number of frames
 * before it looks. The system levels come first in the list, so system_level_count is the position
 * of the first level after them.
 */
#include "runtime/screens/flow_app.h"
#include "support/level_sketch.h"

namespace brackwind {
namespace {

using enum object_class;

constexpr color red{255, 0, 0};
constexpr color green{0, 255, 0};
constexpr color blue{0, 0, 255};
// Records name a colour by its entry. The pictures must show this one as exactly blue, while
// green_entry is judged only by how strong its green is.
constexpr int blue_entry = 5;
constexpr int green_entry = 30;

// Tile 1 is red, tile 2 green, the marker white, and every other tile blue.
void paint_plain_sheet(flow_app& app) {
    // Blue goes first, since each later fill paints over one tile. A blue pixel under a sky of
    // other colours then gives away a tile that nobody placed.
    image sheet(sheet_size, sheet_size, blue);
    sheet.fill(tile_area(1), red);
    sheet.fill(tile_area(2), green);
    sheet.fill(tile_area(marker_tile), white);
    app.store().texture_sprite = texture(std::move(sheet));
}

TEST(level_run, a_game_is_played_from_its_title_to_its_end_in_both_systems) {
    for (const bool phone : {false, true}) {
        scratch_folder folder;
        flow_app app(folder, 0, {.phone = phone});
        level_sketch first(app.store());
        // The type is kept because the second level places the same player again.
        object_record& player =
            first.add(class_fps_player, {0, 0}, {{"w1_enabled", 1}, {"w1_damage", 100}, {"move_speed", 8}});
        // Everything up to the teleport lies on one straight walk along x: the enemy is shot, the
        // key opens the door, and the switch wakes the teleport, which starts inactive and listens
        // to trigger 1. The teleport's end then puts the player at y 300, in line with the level's
        // end.
        first.add(class_fps_enemy, {40, 0}, {{"kill_score", 70}});
        first.add(class_fps_key, {60, 0}, {{"pick_sound", 7}});
        first.add(class_fps_door_90, {100, 0}, {{"need_key", 1}});
        first.add(class_fps_switch, {140, 0}, {{"main_sprite2", 2}});
        first.add(class_fps_teleport_start, {180, 0}, {{"active", 0}, {"listener", 1}});
        first.add(class_fps_teleport_end, {0, 300});
        first.add(class_fps_levelend, {200, 300});
        level_sketch second(app.store());
        second.place(player, {0, 0});
        // One hit of 100 takes all of a full health, so standing before this enemy ends the game.
        second.add(class_fps_enemy, {40, 0},
                   {{"bullet_sprite", 0}, {"bullet_damage", 100}, {"bullet_accuracy", 100}});

        app.play();
        start_game(app.current_stage(), app.state());
        app.wait(3);
        // The shot comes before the walk and is the only one, which is why 24 of 25 rounds are
        // left and the score is one enemy's 70.
        phone ? app.tap({400, 270}) : app.hold_key(key::space, 2);
        phone ? app.down({100, 200}) : app.keydown('W');
        app.wait(150);
        const run_report report = app.run().value();
        EXPECT_EQ(report.score, 70);
        EXPECT_EQ(report.slots[0].ammo_loaded, 24);
        EXPECT_EQ(report.player.value().position.y, 300);
        // The enemy and the key must be gone, and the door must have turned into its opened kind.
        EXPECT_THAT(
            report.actors,
            testing::Each(testing::Field(
                &actor_report::name, testing::AnyOf("fps_door_90_opened", "fps_switch", "fps_teleport_start",
                                                    "fps_teleport_end", "fps_levelend"))));
        EXPECT_EQ(report.count("fps_door_90_opened"), 1);
        EXPECT_THAT(app.take_sounds(), testing::Contains(started_sound{"Flelch"}));

        app.wait(100);
        EXPECT_EQ(app.place(), "LEVEL 2");
        // Ammunition and keys outlast the change of level: a slot filled afresh would hold 25
        // again.
        EXPECT_EQ(app.run()->slots[0].ammo_loaded, 24);
        EXPECT_TRUE(app.game().keys[1]);
        app.wait(400);
        EXPECT_EQ(app.place(), "GAME OVER");
        EXPECT_EQ(app.game().game_lives, 3);

        app.back();
        EXPECT_EQ(app.run()->health, 100);
        // Back leads to another run, hence the report. The slot is at the sentinel again, so the
        // next start fills the slots from the records instead of carrying over the finished
        // game's.
        EXPECT_EQ(app.run()->slots[0].enabled, -1);
        EXPECT_FALSE(app.game().keys[1] || app.game().triggers[1]);
    }
}

TEST(level_run, the_view_is_unmirrored_under_its_sky_and_no_tile_bleeds) {
    scratch_folder folder;
    flow_app app(folder, 0);
    paint_plain_sheet(app);
    level_sketch sketch(app.store());
    set_records(sketch.level,
                {{"sky_color_1", black_entry}, {"sky_color_2", green_entry}, {"ground_texture", 2}});
    sketch.add(class_fps_player, {0, 0});
    sketch.row(class_fps_wall_90, {100, -40}, {}, 1, 1);
    sketch.row(class_fps_cube_half, {100, 40}, {}, 1, no_tile);
    sketch.row(class_fps_floor, {0, 0}, {32, 0}, 16, 1);
    app.run(system_level_count);

    const image shot = app.shot();
    // The wall stands at y -40 and must appear on the left; in a mirrored picture the cube would
    // be here.
    EXPECT_EQ(shot.at(260, 320), red);
    // A segment without a tile is drawn without a texture, never with the marker.
    const color untextured = shot.at(700, 320);
    EXPECT_NE(untextured, white);
    // The three channels nearly agree, so this is a grey and none of the sheet's red, green or
    // blue.
    EXPECT_LT(std::abs(untextured.r - untextured.g) + std::abs(untextured.r - untextured.b), 16);
    // The sky runs from black at the top to green at the horizon, which lies near the middle of
    // the picture at y 320.
    EXPECT_LT(shot.at(480, 0).g, 70);
    EXPECT_GT(shot.at(480, 300).g, 190);
    // Red and green tiles border on blue ones in the sheet, so a texture read just past a tile's
    // edge would show up as blue.
    EXPECT_EQ(std::ranges::count(shot.pixels(), blue), 0);
    // The floor is only one unit above the green ground, so the two are close in depth all the way
    // down the picture.
    for (int y = 345; y < 640; ++y)
        ASSERT_EQ(shot.at(480, y), red) << "the ground shows through the floor at " << y;
}

TEST(level_run, darkness_and_torch_lie_under_the_crosshair_of_the_current_slot) {
    scratch_folder folder;
    flow_app app(folder, 0);
    paint_plain_sheet(app);
    level_sketch sketch(app.store());
    set_records(sketch.level,
                {{"ambient_light", 50}, {"sky_color_1", blue_entry}, {"sky_color_2", blue_entry}});
    sketch.add(class_fps_player, {0, 0},
               {{"w1_enabled", 1}, {"w1_txt_crosshair", 1}, {"w2_txt_crosshair", 2}});
    // weapon_index counts from 0 and the records from 1, so this is the slot of w2, which keypad 2
    // selects.
    sketch.add(class_fps_weapon, {0, 0}, {{"weapon_index", 1}});
    app.run(system_level_count);
    app.wait(3);
    // Half of 255 is 127.5, which may be rounded either way.
    EXPECT_NEAR(app.shot().at(10, 320).b, 128, 1);
    // The crosshair is 64 pixels square around the middle, 480, 320: this is its first pixel, and
    // 511, 351 below is its last.
    EXPECT_EQ(app.shot().at(448, 288), red);
    app.hold_key(key::keypad_0 + 2, 1);
    EXPECT_EQ(app.shot().at(511, 351), green);

    // With the torch, the edge of the view goes fully black at the same ambient light, and the
    // middle keeps its full colour. There is no further wait here, so the middle shows the sky and
    // not a crosshair.
    set_records(sketch.level, {{"level_torch", 1}});
    app.run(system_level_count);
    EXPECT_EQ(app.shot().at(10, 320), black);
    EXPECT_EQ(app.shot().at(480, 320), blue);
}

TEST(level_run, a_weapon_picked_up_brings_its_crosshair_to_the_slot_in_hand) {
    // Slot 2's crosshair is green. Slot 1's is red, or missing, in which case nothing shows over it.
    for (const int first_crosshair : {1, no_tile}) {
        scratch_folder folder;
        flow_app app(folder, 0);
        paint_plain_sheet(app);
        level_sketch sketch(app.store());
        set_records(sketch.level, {{"sky_color_1", blue_entry}, {"sky_color_2", blue_entry}});
        sketch.add(class_fps_player, {0, 0},
                   {{"w1_enabled", 1}, {"w1_txt_crosshair", first_crosshair}, {"w2_txt_crosshair", 2}});
        sketch.add(class_fps_weapon, {30, 0}, {{"weapon_index", 1}, {"main_sprite", 3}});
        app.run(system_level_count);
        app.wait(3);
        // Each call takes a new picture, so the same pixel can be compared before and after a
        // step.
        const auto middle = [&] { return app.shot().at(480, 320); };
        EXPECT_EQ(middle(), first_crosshair == 1 ? red : blue);

        app.hold_key('W', 40);
        // Stops here if the walk fell short of the weapon 30 units ahead, as the checks below
        // would then say nothing.
        ASSERT_TRUE(app.game().weapons[1].enabled == 1) << "the weapon has been picked up";
        EXPECT_EQ(app.game().current_weapon, 0);
        EXPECT_EQ(middle(), first_crosshair == 1 ? green : blue);
        // Slot 1 is already in hand, and choosing it again is enough to bring back its own
        // crosshair.
        app.hold_key(key::keypad_0 + 1, 1);
        EXPECT_EQ(middle(), first_crosshair == 1 ? red : blue) << "a slot chosen shows its own again";
    }
}

TEST(level_run, without_a_player_an_installed_game_shows_its_sky_colour_and_can_be_left) {
    scratch_folder folder;
    flow_app app(folder, 1);
    set_records(*app.store().levels.back(), {{"sky_color_1", blue_entry}});
    // Sets the game's id and begins play mode, so that back leads to the title afterwards.
    app.play();
    app.run(system_level_count);
    EXPECT_FALSE(app.run()->player);
    EXPECT_EQ(app.shot().at(480, 320), blue);
    app.back();
    EXPECT_EQ(app.place(), "TITLE");
}

// A start with many ends plays its sound once for each, up to 32 times in one frame: every start is told,
// but the mix hears one voice, a little louder, not 32 in step.
TEST(level_run, a_teleport_burst_reaches_the_mix_as_one_voice) {
    constexpr int teleport_sound = 39;  // "Teleport out"
    // More ends than the 32 sounds of one frame, so that the limit is reached.
    constexpr int ends = 40;
    scratch_folder folder;
    flow_app app(folder, 0, {}, audio_output::memory);
    level_sketch level(app.store());
    level.add(class_fps_player, {0, 0}, {{"move_speed", 8}});
    level.add(class_fps_teleport_start, {60, 0}, {{"gate_number", 3}, {"sound", teleport_sound}});
    for (int n = 0; n < ends; ++n) level.add(class_fps_teleport_end, {400, 40.0f * n}, {{"number", 3}});
    app.run(system_level_count);
    // Drops what was started so far, so that the loop below stops at the first sound of the walk.
    app.take_sounds();

    app.keydown('W');
    std::vector<started_sound> started;
    // At 8 units a frame the teleport at 60 is reached well within the 60 frames. The loop ends
    // with the first frame that starts a sound, so all 32 must come from that one frame.
    for (int frame = 0; frame < 60 && started.empty(); ++frame) {
        app.wait(1);
        started = app.take_sounds();
    }
    const sound& played = app.state().system_tables.sound_in_row(teleport_sound);
    EXPECT_THAT(started, testing::AllOf(testing::SizeIs(32), testing::Each(started_sound{played.name})));

    const auto peak_of = [](const std::vector<std::int16_t>& samples) {
        // The projection only ranks the samples, and the one returned keeps its sign: of -900 and
        // 800 it gives -900, so the callers take the absolute value again.
        return std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(s); });
    };
    // The app's output is heard first: opening another makes that one current.
    const double heard = std::abs(peak_of(app.current_stage().device().audio.render(samples_per_second / 2)));
    audio alone(audio_output::memory);
    alone.play(played);
    const double once = std::abs(peak_of(alone.render(samples_per_second / 2)));
    // Dividing by the peak of a single play cancels the loudness of the sound itself and leaves
    // the gain for 32 starts.
    EXPECT_NEAR(heard / once, gain_of_starts(32), 0.05);
}

}  // namespace
}  // namespace brackwind
