#include "art/sounds/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "art/sounds/measures.h"

namespace brackwind {
namespace {

constexpr int tone_count = 10;

struct named_sound {
    std::string name;
    std::vector<std::int16_t> wave;
};

std::vector<named_sound> effects() {
    std::vector<named_sound> all;
    for (int row = 1; row < effect_count; ++row)
        all.push_back({std::string(effect_description(row)), synthesize_effect(row)});
    return all;
}

std::vector<named_sound> instruments(int count = instrument_count) {
    std::vector<named_sound> all;
    for (int n = 0; n < count; ++n)
        all.push_back({"instrument " + std::to_string(n), synthesize_instrument(n)});
    return all;
}

TEST(sounds, row_zero_and_numbers_outside_the_tables_are_silent) {
    for (const int row : {-1, 0, effect_count}) {
        EXPECT_TRUE(synthesize_effect(row).empty()) << row;
        EXPECT_EQ(effect_description(row), "") << row;
    }
    EXPECT_TRUE(synthesize_instrument(-1).empty());
    EXPECT_TRUE(synthesize_instrument(instrument_count).empty());
}

TEST(sounds, each_effect_has_a_description_of_its_own) {
    std::set<std::string_view> seen;
    for (int row = 0; row < effect_count; ++row)
        EXPECT_TRUE(seen.insert(effect_description(row)).second) << row;
}

TEST(sounds, a_sound_is_the_same_whatever_was_made_before_it) {
    const auto first = synthesize_effect(1);
    synthesize_effect(2);
    EXPECT_EQ(synthesize_effect(1), first);
}

TEST(sounds, all_are_short_and_start_and_end_without_a_click) {
    for (const auto& sounds : {effects(), instruments()}) {
        for (const auto& [name, wave] : sounds) {
            SCOPED_TRACE(name);
            ASSERT_GE(seconds_of(wave), 0.05);
            EXPECT_LE(seconds_of(wave), 1.5);
            EXPECT_EQ(wave.front(), 0);
            EXPECT_LT(peak_of(samples(wave).first(5)), 0.01);
            EXPECT_EQ(wave.back(), 0);
            EXPECT_LT(peak_of(samples(wave).last(100)), 0.001);
        }
    }
}

TEST(sounds, no_two_sound_alike) {
    for (const auto& sounds : {effects(), instruments()}) {
        std::vector<fingerprint> prints;
        for (const auto& [name, wave] : sounds) {
            const fingerprint print(wave);
            for (std::size_t i = 0; i < prints.size(); ++i) {
                EXPECT_GT(print.distance_to(prints[i]), 3) << name << " and " << sounds[i].name;
            }
            prints.push_back(print);
        }
    }
}

TEST(sounds, loudness_follows_the_kind_and_size_of_an_effect) {
    const struct {
        int louder, quieter;
        double by_at_least;
    } pairs[] = {
        {1, 6, 8},     // the pistol above the silenced shot
        {3, 19, 10},   // the shotgun above the empty click
        {22, 38, 15},  // the big explosion above the button beep
        {22, 21, 2},   // the big explosion above the small one
        {1, 38, 8},    // a shot above a beep
    };
    for (const auto& [louder, quieter, by_at_least] : pairs) {
        EXPECT_GT(loudness_of(synthesize_effect(louder)) - loudness_of(synthesize_effect(quieter)),
                  by_at_least)
            << effect_description(louder) << " and " << effect_description(quieter);
    }
}

TEST(sounds, the_instruments_are_even) {
    for (const auto& [name, wave] : instruments()) EXPECT_NEAR(loudness_of(wave), -22, 3) << name;
}

TEST(sounds, the_tones_are_at_middle_c) {
    constexpr double middle_c = 261.626;
    for (const auto& [name, wave] : instruments(tone_count)) {
        EXPECT_NEAR(1200 * std::log2(pitch_of(wave) / middle_c), 0, 5) << name << ", in cents";
    }
}

TEST(sounds, the_tones_hold_nothing_that_would_fold_back_two_octaves_up) {
    constexpr double highest_hertz = 22050;
    for (const auto& [name, wave] : instruments(tone_count)) {
        EXPECT_LT(10 * std::log10(spectrum(wave).share(highest_hertz / 4, highest_hertz)), -50) << name;
    }
}

// The top note is played 3.78 times as fast: what its samples hold above 22050 / 3.78 Hz folds back.
TEST(sounds, every_instrument_is_clean_at_its_top_note) {
    constexpr double top_pitch = 3.775446241;
    constexpr double highest_hertz = 22050;
    for (int number = 0; number < instrument_count; ++number) {
        const spectrum colour(synthesize_instrument(number, top_pitch));
        const double kept = colour.share(0, highest_hertz / top_pitch);
        EXPECT_LT(10 * std::log10(colour.share(highest_hertz / top_pitch, highest_hertz) / kept), -40)
            << number;
    }
}

TEST(sounds, a_note_lasts_as_long_as_at_its_pitch_it_should) {
    for (const double pitch : {1.498299125, 3.775446241}) {
        for (int number = 0; number < instrument_count; ++number) {
            const double at_c = seconds_of(synthesize_instrument(number));
            EXPECT_NEAR(seconds_of(synthesize_instrument(number, pitch)) / pitch, at_c, 0.01 * at_c)
                << number;
        }
    }
}

}  // namespace
}  // namespace brackwind
