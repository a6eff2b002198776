#include "platform/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "platform/audio/device_settings.h"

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

// A steady level shows at once how many voices sound and how loud.
sound level_of(int value, const std::string& name = "level") {
    return {name, [value] {
                return std::vector<std::int16_t>(samples_per_second, static_cast<std::int16_t>(value));
            }};
}

int left_after(audio& output, int sample_pairs) {
    return output.render(sample_pairs)[2 * sample_pairs - 2];
}

TEST(audio, one_sound_started_often_in_a_frame_plays_once_a_little_louder) {
    const sound played = level_of(1000);
    audio alone(audio_output::memory);
    alone.play(played);
    const int once = left_after(alone, 500);
    for (const int starts : {2, 6, 32}) {
        audio output(audio_output::memory);
        int told = 0;
        output.on_play = [&](const sound&, double) { ++told; };
        for (int n = 0; n < starts; ++n) output.play(played);
        EXPECT_EQ(told, starts);
        EXPECT_NEAR(left_after(output, 500), once * gain_of_starts(starts), 3) << starts;
        EXPECT_LT(gain_of_starts(starts), 2.01);
        EXPECT_GT(gain_of_starts(starts), gain_of_starts(starts / 2));
    }
}

// Two takes: the first for pitches below 2, the second made at half the rate, so that at pitch 2 it plays
// at the output's. Each lasts a second as it is made, and sounds as long as its rate says.
TEST(audio, an_instrument_makes_each_take_once_as_it_is_loaded_or_first_played) {
    int made = 0;
    const sound instrument{.name = "instrument",
                           .take_of = [](double pitch) { return pitch < 2 ? 0 : 1; },
                           .make_take =
                               [&made](int take) {
                                   ++made;
                                   const int rate = samples_per_second / (take + 1);
                                   return recording{std::vector<std::int16_t>(rate, 1000), rate};
                               }};
    audio output(audio_output::memory);
    output.load(std::span(&instrument, 1));
    EXPECT_EQ(made, 0);
    output.load(instrument, 1.5);
    output.play(instrument, 1);
    EXPECT_EQ(made, 1);
    output.next_frame();
    output.play(instrument, 2);
    EXPECT_EQ(made, 2);

    // At 1 the first take sounds for a second, at 2 the second for half of one: the two together until
    // then, the first alone after.
    const auto left = [](const std::vector<std::int16_t>& samples, double seconds) {
        return samples[2 * static_cast<std::size_t>(seconds * samples_per_second)];
    };
    const auto heard = output.render(samples_per_second * 6 / 5);
    EXPECT_NEAR(left(heard, 0.3), 2 * left(heard, 0.7), 20);
    EXPECT_GT(left(heard, 0.7), 500);
    EXPECT_LT(std::abs(left(heard, 1.1)), 10);
    output.play(instrument, 3);
    EXPECT_EQ(made, 2);
}

TEST(audio, starts_apart_in_time_pitch_or_place_each_have_a_voice) {
    struct start {
        const sound& played;
        double pitch = 1;
        std::optional<sound_place> place;
        bool in_next_frame = false;
    };
    const sound played = level_of(1000);
    const sound other = level_of(1000, "other");
    const std::vector<start> cases[] = {
        {{played}, {played, 1, {}, true}},
        {{played, 1}, {played, 1.5}},
        {{played, 1, sound_place{{-50, 0, 0}}}, {played, 1, sound_place{{50, 0, 0}}}},
        {{played}, {other}},
    };
    const auto heard = [](const std::vector<start>& starts) {
        audio output(audio_output::memory);
        for (const start& each : starts) {
            if (each.in_next_frame) output.next_frame();
            output.play(each.played, each.pitch, each.place);
        }
        return left_after(output, 500);
    };
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        int alone = 0;
        for (const start& each : cases[n]) alone += heard({{each.played, each.pitch, each.place}});
        EXPECT_NEAR(heard(cases[n]), alone, 4) << n;
    }
}

int steepest_step_in(const std::vector<std::int16_t>& samples) {
    int steepest = 0;
    for (std::size_t i = 2; i < samples.size(); i += 2)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
    return steepest;
}

// With 88 voices sounding, each new sound fades the oldest out. A burst of more than the 8 voices that
// can fade at once drops the starts beyond them, still told, rather than cutting a voice dead; two
// frames on, the faded voices may be taken.
TEST(audio, a_voice_taken_for_a_new_sound_fades_out) {
    std::map<int, int> left_by_burst;
    for (const int burst : {1, 8, 9, 20}) {
        audio output(audio_output::memory);
        for (int n = 0; n < 88; ++n) output.play(level_of(300, "level " + std::to_string(n)));
        const int all = left_after(output, 1000);
        int told = 0;
        output.on_play = [&](const sound&, double) { ++told; };
        output.next_frame();
        for (int n = 0; n < burst; ++n) output.play(level_of(0, "silence " + std::to_string(n)));
        const auto after = output.render(4000);
        EXPECT_EQ(told, burst);
        EXPECT_LT(after[after.size() - 2], all - 100) << burst;  // voices have gone
        EXPECT_LT(steepest_step_in(after), 20) << burst;         // and went smoothly
        left_by_burst[burst] = after[after.size() - 2];

        output.next_frame();
        output.next_frame();
        for (int n = 0; n < 8; ++n) output.play(level_of(0, "silence later " + std::to_string(n)));
        EXPECT_LT(steepest_step_in(output.render(4000)), 20) << burst;
    }
    EXPECT_GT(left_by_burst[1], left_by_burst[8] + 1000);
    EXPECT_NEAR(left_by_burst[9], left_by_burst[8], 4);
    EXPECT_NEAR(left_by_burst[20], left_by_burst[8], 4);
}

TEST(audio, the_output_limiter_is_asked_for_whatever_the_format) {
    // Unasked, the device leaves the limiter off for output in floating point; the mixer's attributes
    // must turn it on there too.
    for (const bool asked : {false, true}) {
        ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
        ASSERT_NE(device, nullptr);
        const std::vector<int> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   samples_per_second};
        std::vector<int> attributes = format;
        attributes.push_back(0);
        if (asked) attributes = context_attributes(format);
        ALCcontext* context = alcCreateContext(device, attributes.data());
        ASSERT_NE(context, nullptr);
        ALCint limiter = -1;
        alcGetIntegerv(device, ALC_OUTPUT_LIMITER_SOFT, 1, &limiter);
        EXPECT_EQ(limiter, asked ? ALC_TRUE : ALC_FALSE);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
}

TEST(audio, a_mix_beyond_full_scale_is_held_by_the_limiter) {
    audio output(audio_output::memory);
    for (int n = 0; n < 12; ++n) output.play(sound{"tone " + std::to_string(n), tone.make_samples});
    const auto samples = output.render(samples_per_second / 4);
    // Twelve tones in step reach 4.8 times full scale: clipped, 86% of the samples would be flat. The
    // limiter lets the very first crests through while it takes hold.
    EXPECT_LT(std::ranges::count_if(samples, [](std::int16_t s) { return std::abs(s) >= 32767; }), 200);
    EXPECT_GT(std::ranges::max(samples), 20000);
}

}  // namespace
}  // namespace brackwind
