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

double highest_peak(const std::vector<named_sound>& sounds) {
    double peak = 0;
    for (const named_sound& sound : sounds) peak = std::max(peak, peak_of(sound.wave));
    return peak;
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

TEST(sounds, loudness_is_even_with_the_music_below_the_effects) {
    for (const auto& [name, wave] : effects()) EXPECT_NEAR(loudness_of(wave), -19.5, 3) << name;
    for (const auto& [name, wave] : instruments()) EXPECT_NEAR(loudness_of(wave), -25.5, 2.5) << name;
}

TEST(sounds, three_notes_and_an_effect_cannot_clip) {
    EXPECT_LT(3 * highest_peak(instruments()) + highest_peak(effects()), 1);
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

}  // namespace
}  // namespace brackwind
