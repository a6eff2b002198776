#include <gtest/gtest.h>

#include <algorithm>

#include "core/project/system_tables.h"
#include "sound_figures/listening.h"

namespace brackwind {
namespace {

// The busiest frame of a fight: twenty shots, five explosions and a step of the level music.
TEST(sound_mix, a_crowded_frame_stays_below_the_limiter) {
    const system_tables tables;
    audio output(audio_output::memory);
    for (int n = 0; n < 20; ++n) output.play(tables.sound_in_row(1));
    for (int n = 0; n < 5; ++n) output.play(tables.sound_in_row(22));
    output.play(tables.instrument(0), song_maker_note_frequences[0], sound_place{});
    output.play(tables.instrument(3), song_maker_note_frequences[4], sound_place{});
    output.play(tables.instrument(10), song_maker_note_frequences[7], sound_place{});
    const auto samples = output.render(samples_per_second);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    constexpr int one_db_below_full_scale = 29203;
    EXPECT_LT(std::max(-lowest, +highest), one_db_below_full_scale);
}

// Against what its voices add up to unlimited: the limiter may hold a crest, but never pulls the music.
TEST(sound_mix, a_crowded_frame_leaves_the_music_as_loud) {
    const listening::crowd heard = listening::render_crowd(system_tables{});
    EXPECT_LT(heard.deepest_pull, 2);
    EXPECT_EQ(heard.pulled_ms, 0);
}

}  // namespace
}  // namespace brackwind
