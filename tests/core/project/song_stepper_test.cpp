/*
 * Steps a song_stepper frame by frame through advance() and checks two things: how many frames one
 * step takes at a given tempo, and which slots of the sequence are played before the song starts
 * again. Both helpers work on the fixture's `song`, which the tests change between runs.
 */
#include "core/project/song_stepper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brackwind {
namespace {

using testing::ElementsAre;

struct song_stepping : testing::Test {
    // The frames that pass until the next step.
    int frames_to_step(song_stepper& stepper) const {
        // Starts at 1 because the call that ends the loop is a frame too.
        int frames = 1;
        while (stepper.advance(song) == song_beat::none) ++frames;
        return frames;
    }

    // The slots that are played before the sequence starts again.
    std::vector<int> slots_of_one_round() const {
        // No beat announces slot 0, so the list starts with it. With sequence[1] = 3 the next
        // entry is 1: the slot, not the value in it.
        std::vector slots{0};
        song_stepper stepper(song);
        for (song_beat beat{}; beat != song_beat::start_again; beat = stepper.advance(song)) {
            if (beat == song_beat::next_slot) slots.push_back(stepper.sheet);
        }
        return slots;
    }

    class_song song{*uid::from("song")};
};

TEST_F(song_stepping, a_step_lasts_as_long_as_the_nearest_valid_tempo_says) {
    for (const auto& [tempo, frames] : {std::pair{0, 16}, {1, 11}, {2, 6}, {255, 6}, {-1, 16}}) {
        song.tempo = tempo;
        song_stepper stepper(song);
        EXPECT_EQ(frames_to_step(stepper), frames) << tempo;
        EXPECT_EQ(stepper.position, 0);
        song.tempo = 0;
        EXPECT_EQ(frames_to_step(stepper), frames) << "the tempo is read only at the start";
    }
}

TEST_F(song_stepping, the_sequence_runs_from_slot_0_to_its_first_gap_or_its_end) {
    song.sequence[1] = 3;
    song.sequence[3] = 5;
    EXPECT_THAT(slots_of_one_round(), ElementsAre(0, 1));

    song.sequence[0] = empty_slot;
    EXPECT_THAT(slots_of_one_round(), ElementsAre(0, 1)) << "an empty first slot is sat out";

    song.sequence[2] = 200;
    EXPECT_THAT(slots_of_one_round(), ElementsAre(0, 1, 2, 3)) << "and so is a slot that names no sheet";

    song.sequence.fill(7);
    EXPECT_EQ(slots_of_one_round().size(), 16u);
}

}  // namespace
}  // namespace brackwind
