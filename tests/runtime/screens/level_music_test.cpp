/*
 * Plays songs in a level run and compares the notes heard, frame by frame, with those written into
 * the song's sheets. The fixture builds a song of two sheets with one note at its very start and
 * one at its very end, so that a lost, doubled or shifted round shows up in the list of notes.
 * Entering the gameplay room starts the music for the current level, which therefore has to be set
 * beforehand. The last test wraps the instruments instead, to record when their takes are made.
 */
#include "runtime/screens/level_music.h"

#include <map>
#include <ranges>

#include "support/heard_notes.h"

namespace brackwind {
namespace {

using testing::IsEmpty;
using notes = std::vector<heard_note>;

// At the middle tempo.
constexpr int step_frames = 11;
// A sheet has 16 steps of 11 frames, 176 frames in all.
constexpr int sheet_frames = 16 * step_frames;

struct level_music : testing::Test {
    level_music() {
        app.create_project();
        app.state().level_editor_state.led_static = false;
        level = &append(app.store().levels, app.store().make_level());

        // Sheet 0, then sheet 3.
        song = &append(app.store().songs, app.store().make_song());
        song->sequence[1] = 3;
        song->tracks[1][cell_number(0, 0)] = song_note{3, 7}.cell();
        song->tracks[0][cell_number(3, 15)] = song_note{13, 23}.cell();
        level->props.set_prop("song", song->UID.text());
    }

    // The next frame is the run's first.
    void run(class_level& entered) {
        app.state().game_run_state.current_game_level = entered;
        app.app().current_stage().enter(room::room_gameplay_init);
        app.wait(1);
    }
    bool& music() const { return app.state().game_run_state.game_music; }

    // A note is heard as its step ends, counted from the start of listening: step 0 at frame 11,
    // and the last step of the second sheet at 2 * 176 = 352.
    const heard_note opening{step_frames, 3, 7};
    const heard_note closing{2 * sheet_frames, 13, 23};

    // The folder is declared before the app, so it is made first and outlives it.
    scratch_folder folder;
    test_app app{folder};
    class_level* level;
    class_song* song;
};

TEST_F(level_music, repeats_unless_it_is_to_play_once) {
    run(*level);
    EXPECT_EQ(listen(app, 2 * sheet_frames), (notes{opening, closing}));
    // The same frames again prove that the second round follows the first without a gap.
    EXPECT_EQ(listen(app, 2 * sheet_frames), (notes{opening, closing}));

    level->props.set_prop("song_once", 1);
    run(*level);
    EXPECT_EQ(listen(app, 4 * sheet_frames), (notes{opening, closing}));
}

TEST_F(level_music, goes_on_in_silence_while_music_is_switched_off) {
    run(*level);
    music() = false;
    // These 351 frames stop just short of the closing note. It sounds in the very next frame, so
    // the song has moved on while it was silent.
    EXPECT_THAT(listen(app, 2 * sheet_frames - 1), IsEmpty());
    music() = true;
    EXPECT_EQ(listen(app, 1), (notes{{1, 13, 23}}));
}

TEST_F(level_music, does_not_start_with_music_off_in_a_static_build_or_for_a_deleted_song) {
    music() = false;
    run(*level);
    music() = true;
    EXPECT_THAT(listen(app, step_frames), IsEmpty());

    app.state().level_editor_state.led_static = true;
    run(*level);
    EXPECT_THAT(listen(app, step_frames), IsEmpty());

    app.state().level_editor_state.led_static = false;
    // The level still names the song by its UID, which now matches nothing in the store.
    const auto deleted = take_out(app.store().songs, *song);
    run(*level);
    EXPECT_THAT(listen(app, step_frames), IsEmpty());
}

TEST_F(level_music, a_second_start_replaces_the_first) {
    run(*level);
    start_level_music(app.app().current_stage(), app.state(), *level);
    // Were both starts playing, the opening would be heard twice.
    EXPECT_EQ(listen(app, step_frames), notes{opening});
}

TEST_F(level_music, a_system_screen_takes_its_song_from_the_game_settings) {
    property_table& settings = app.store().settings->props;
    for (const auto& [place, key] :
         {std::pair{0, "screen_title_song"}, {2, "screen_win_song"}, {3, "screen_gameover_song"}}) {
        class_level& screen = *app.store().levels[place];
        // The song in the screen's own properties is ignored, so the run stays silent until the
        // settings name one.
        screen.props.set_prop("song", song->UID.text());
        run(screen);
        EXPECT_THAT(listen(app, step_frames), IsEmpty()) << key;

        settings.set_prop(key, song->UID.text());
        settings.set_prop(std::string(key) + "_once", 1);
        run(screen);
        // The song fills two sheets. Listening through a third would catch the opening again at
        // frame 352 + 11 if it repeated.
        EXPECT_EQ(listen(app, 3 * sheet_frames), (notes{opening, closing})) << key;
    }
}

// The notes are made ahead, one a frame, in the steps before they sound: no step has to make its own,
// even at the fastest tempo with three new notes in every step.
TEST(level_music_notes, are_made_before_they_sound_and_never_two_in_a_frame) {
    scratch_folder folder;
    test_app app(folder, {}, {.audio = audio_output::memory});
    app.create_project();
    app.state().level_editor_state.led_static = false;
    class_level& level = append(app.store().levels, app.store().make_level());
    class_song& song = append(app.store().songs, app.store().make_song());
    song.tempo = 2;
    // Each note is a new pair of instrument and pitch: step 0 has (0, 0), (1, 1), (2, 2) and step
    // 1 has (3, 1), (4, 2), (5, 3). No take can be reused, which is the hardest case for making
    // them ahead.
    for (int step = 0; step < steps_per_sheet; ++step) {
        for (int track = 0; track < track_count; ++track)
            song.tracks[track][cell_number(0, step)] =
                song_note{(3 * step + track) % 14, step + track}.cell();
    }
    level.props.set_prop("song", song.UID.text());

    int frame = 0;
    std::map<std::pair<int, int>, int> made_in;  // by instrument and take
    std::map<int, int> made_per_frame;
    auto& instruments = app.state().system_tables.system_song_sounds;
    for (int number = 0; number < instrument_count; ++number) {
        // The wrapper keeps the instrument's own function and calls it after noting the frame. The
        // number is captured by value because the loop variable is gone by the time of the call.
        instruments[number].make_take = [&, number, make = instruments[number].make_take](int take) {
            made_in.try_emplace({number, take}, frame);
            ++made_per_frame[frame];
            return make(take);
        };
    }
    app.state().game_run_state.current_game_level = level;
    app.app().current_stage().enter(room::room_gameplay_init);
    // Sounds started up to here are dropped, and takes made so far count as made in frame 0.
    app.take_sounds();
    for (frame = 1; frame <= 6 * steps_per_sheet + 1; ++frame) {
        app.wait(1);
        for (const started_sound& started : app.take_sounds()) {
            const auto instrument = std::ranges::find(instruments, started.name, &sound::name);
            const int number = static_cast<int>(instrument - instruments.begin());
            const auto made = made_in.find({number, take_of_pitch(started.pitch)});
            ASSERT_NE(made, made_in.end()) << started.name;
            // A take made in the frame in which it sounds is already too late.
            EXPECT_LT(made->second, frame) << started.name << " at " << started.pitch;
        }
    }
    EXPECT_EQ(made_in.size(), 3u * steps_per_sheet);
    EXPECT_LE(std::ranges::max(made_per_frame | std::views::values), 1);
}

}  // namespace
}  // namespace brackwind
