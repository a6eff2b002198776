#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brackwind {
namespace {

const sound tone{"tone", [] {
                     std::vector<std::int16_t> samples(samples_per_second);
                     for (std::size_t i = 0; i < samples.size(); ++i)
                         samples[i] = static_cast<std::int16_t>(
                             12000 * std::sin(2 * std::numbers::pi * 400 * i / samples_per_second));
                     return samples;
                 }};

std::vector<std::int16_t> quarter_second_of(double pitch, const std::optional<sound_place>& place = {}) {
    audio output(audio_output::memory);
    output.play(tone, pitch, place);
    return output.render(samples_per_second / 4);
}

TEST(audio, plays_at_the_given_pitch) {
    for (const double pitch : {1.0, 1.498299125, 3.775446241}) {
        const auto samples = quarter_second_of(pitch);
        // Counted well above zero, where the mixer's dither cannot reach.
        int rises = 0;
        for (std::size_t i = 2; i < samples.size(); i += 2)
            rises += samples[i - 2] < 1000 && samples[i] >= 1000;
        EXPECT_NEAR(rises, 100 * pitch, 2);
    }
}

TEST(audio, a_far_sound_is_quieter) {
    const int at_listener = std::ranges::max(quarter_second_of(1, sound_place{}));
    const int far_off = std::ranges::max(quarter_second_of(1, sound_place{{0, 0, -300}}));
    EXPECT_NEAR(static_cast<double>(far_off) / at_listener, 1.0 / 3, 0.1);
}

}  // namespace
}  // namespace brackwind
