/*
 * Plays the composer by touch and compares what it writes into the song, and what is heard frame
 * by frame, with worked values. Each test starts inside the composer with a fresh song. Notes are
 * entered through the same sheet, instrument, key and cell taps that a user makes, while some
 * tests set cells or sequence slots directly to reach values that are awkward or impossible to
 * tap. Expected sounds are given as frame, instrument and note, with frames counted from the start
 * of the listening.
 */
#include "support/heard_notes.h"

namespace brackwind {
namespace {

using testing::IsEmpty;
using notes = std::vector<heard_note>;

constexpr point silence{900, 90};
constexpr point copy{190, 255};
constexpr point paste{270, 255};
constexpr point play_sheet{870, 255};
constexpr point stop_sheet{930, 255};
constexpr point play_song{870, 490};
constexpr point fast{570, 490};

struct composer : testing::Test {
    composer() {
        app.create_project();
        app.tap("btn_song_manager");
        app.tap("btn_song_manager_create");
    }

    class_song& song() const { return *app.state().editor_selection.current_song; }
    song_maker_state& chosen() const { return app.state().song_maker_state; }

    // The frame of the release is the first.
    notes play(point button, int frames) {
        app.down(button);
        app.wait(1);
        app.up();
        return listen(app, frames);
    }
    // The cell is tapped last because it takes the instrument and key chosen by then, on the sheet
    // that is shown. Cells are counted track by track: track 2, step 15 is cell 2 * 16 + 15 = 47.
    void write(int sheet, int track, int step, song_note note) {
        app.tap("song_maker_sheet", sheet);
        app.tap("song_maker_instrument", note.instrument);
        app.tap("song_maker_key", note.note);
        app.tap("song_maker_cell", track * steps_per_sheet + step);
    }

    scratch_folder folder;
    test_app app{folder};
};

TEST_F(composer, instruments_and_keys_sound_whatever_the_switch_says) {
    app.state().game_run_state.game_sounds = false;
    EXPECT_EQ(play({959, 229}, 1), (notes{{1, 0, 23}}));
    // An instrument sounds with note 0, although key 23 was pressed just before.
    EXPECT_EQ(play({856, 114}, 1), (notes{{1, 13, 0}}));
    EXPECT_EQ(play({526, 124}, 1), (notes{{1, 13, 13}}));
    for (const point between : {point{68, 200}, {20, 150}, {60, 179}, {600, 90}})
        EXPECT_THAT(play(between, 1), IsEmpty());

    EXPECT_THAT(play(silence, 1), IsEmpty());
    EXPECT_THAT(play({0, 180}, 1), IsEmpty());
    EXPECT_EQ(chosen().song_maker_note, 0);
}

TEST_F(composer, a_cell_takes_the_chosen_note_and_silence_empties_it) {
    write(15, 2, 15, {13, 23});
    // A cell stores instrument * 24 + note, here 13 * 24 + 23 = 335. Sheet 15 starts at column 15
    // * 16 = 240, so its last step is column 255.
    EXPECT_EQ(song().tracks[2][255], 335);

    app.tap({83, 365});
    app.tap({84, 369});
    EXPECT_EQ(song().tracks[0][240], 335);
    EXPECT_EQ(song().tracks[1][241], 335);

    app.tap(silence);
    app.tap({959, 450});
    EXPECT_EQ(song().tracks[2][255], empty_cell);
}

TEST_F(composer, the_clipboard_starts_empty_and_carries_a_sheet_to_another_song) {
    write(1, 0, 0, {1, 1});
    // Pasting replaces the sheet instead of adding to it: the untouched clipboard wipes the note
    // just written at sheet 1, step 0.
    app.tap(paste);
    EXPECT_EQ(song().tracks[0][16], empty_cell);

    write(1, 2, 15, {2, 3});
    app.tap(copy);
    app.back();
    app.tap("btn_song_manager_create");
    app.tap("song_maker_sheet", 4);
    app.tap(paste);
    // The value is 2 * 24 + 3 = 51, and step 15 of sheet 4 is column 4 * 16 + 15 = 79.
    EXPECT_EQ(song().tracks[2][79], 51);
}

TEST_F(composer, a_slot_goes_from_empty_to_sixteen_and_never_wraps) {
    constexpr point raise{60, 562};
    constexpr point lower{119, 571};
    constexpr point between{90, 566};
    // Slot values run from 255 for empty through 0 to 15. Both ends hold, and a value outside the
    // range, such as 200, is lowered straight to 15.
    const struct {
        int before;
        point tapped;
        int after;
    } cases[] = {{255, raise, 0}, {14, raise, 15},   {15, raise, 15}, {1, lower, 0},
                 {0, lower, 255}, {255, lower, 255}, {4, between, 4}, {200, lower, 15}};
    for (const auto& each : cases) {
        song().sequence[1] = each.before;
        app.tap(each.tapped);
        EXPECT_EQ(song().sequence[1], each.after) << each.before;
    }
}

TEST_F(composer, the_sheet_player_loops_whichever_sheet_is_shown) {
    app.state().game_run_state.game_music = false;
    write(1, 0, 1, {9, 9});
    write(0, 2, 0, {1, 2});
    write(0, 0, 0, {3, 7});
    write(0, 1, 15, {5, 23});
    song().tracks[1][1] = 336;  // names no instrument
    // A step lasts 11 frames and the first sounds after one step. Step 15 follows at 11 + 15 * 11
    // = 176 and the loop starts over at 187. The cell holding 336 would be due at frame 22 and
    // stays silent.
    EXPECT_EQ(play(play_sheet, 17 * 11),
              (notes{{11, 3, 7}, {11, 1, 2}, {176, 5, 23}, {187, 3, 7}, {187, 1, 2}}));

    app.tap(fast);
    app.tap("song_maker_sheet", 1);
    EXPECT_EQ(listen(app, 10), (notes{{5, 9, 9}})) << "at the tempo that it started with";
    // Playing again starts over at step 0 with the tempo now chosen: at 6 frames a step, step 1
    // sounds at frame 12.
    EXPECT_EQ(play(play_sheet, 2 * 6), (notes{{12, 9, 9}}));

    app.tap("song_maker_stop_song");
    EXPECT_THAT(listen(app, 200), IsEmpty());
}

TEST_F(composer, the_song_player_follows_the_sequence_and_shows_its_sheets) {
    // The instrument number equals the sheet number, so each note heard tells which sheet is
    // playing.
    for (const int sheet : {0, 2, 5}) write(sheet, 0, 0, {sheet, 0});
    song().sequence = {2, 0, empty_slot, 5};
    app.tap(fast);
    EXPECT_EQ(play(play_song, 6), (notes{{6, 2, 0}}));
    EXPECT_EQ(chosen().song_maker_sheet, 2);
    EXPECT_EQ(listen(app, 96), (notes{{96, 0, 0}}));
    EXPECT_EQ(chosen().song_maker_sheet, 0);
    // A sheet lasts 16 * 6 = 96 frames. The empty third slot sends the player back to the first,
    // so sheet 5 is not reached.
    EXPECT_EQ(listen(app, 96), (notes{{96, 2, 0}}));

    app.tap(stop_sheet);
    EXPECT_THAT(listen(app, 200), IsEmpty());
}

TEST_F(composer, a_first_slot_without_a_sheet_is_silent) {
    write(3, 0, 0, {3, 0});
    song().sequence[1] = 3;
    app.tap(fast);
    play(play_song, 6);
    song().sequence[0] = empty_slot;
    // Emptied during play, the first slot still takes its 96 silent frames: slot 1 sounds at 96,
    // the loop returns to slot 0 at 192, and slot 1 sounds again at 288.
    EXPECT_EQ(listen(app, 3 * 96), (notes{{96, 3, 0}, {288, 3, 0}}));

    EXPECT_THAT(play(play_song, 300), IsEmpty()) << "play stops the player and starts none";

    // Sheets end at 15, so 16 names none, yet it is not the empty value: the player starts and
    // passes 96 silent frames before slot 1.
    song().sequence[0] = 16;
    EXPECT_EQ(play(play_song, 6 + 96), (notes{{102, 3, 0}}));
}

}  // namespace
}  // namespace brackwind
