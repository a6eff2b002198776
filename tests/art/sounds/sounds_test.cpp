#include "art/sounds/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "art/sounds/measures.h"
#include "core/project/system_tables.h"
#include "sound_figures/listening.h"

namespace brackwind {
namespace {

constexpr int tone_count = 10;

struct named_sound {
    std::string name;
    std::vector<std::int16_t> wave;
    double rate = 44100;  // the measures count 44100 samples a second; times and frequencies are scaled
};

constexpr double output_rate = 44100;

std::vector<named_sound> effects() {
    std::vector<named_sound> all;
    for (int row = 1; row < effect_count; ++row)
        all.push_back({std::string(effect_description(row)), synthesize_effect(row)});
    return all;
}

// The take of the note C.
std::vector<named_sound> instruments(int count = instrument_count) {
    std::vector<named_sound> all;
    for (int n = 0; n < count; ++n) {
        instrument_take take = synthesize_instrument(n, take_of_pitch(1));
        all.push_back(
            {"instrument " + std::to_string(n), std::move(take.samples), static_cast<double>(take.rate)});
    }
    return all;
}

// The note's pitch ratios stand within 2.2 cents of equal temperament.
double pitch_of_note(int note) {
    return std::exp2(note / 12.0);
}

TEST(sounds, row_zero_and_numbers_outside_the_tables_are_silent) {
    for (const int row : {-1, 0, effect_count}) {
        EXPECT_TRUE(synthesize_effect(row).empty()) << row;
        EXPECT_EQ(effect_description(row), "") << row;
    }
    for (const int number : {-1, instrument_count})
        EXPECT_TRUE(synthesize_instrument(number, 0).samples.empty());
    for (const int take : {-1, instrument_takes}) EXPECT_TRUE(synthesize_instrument(0, take).samples.empty());
    for (const double pitch : {0.0, 0.9, 4.0}) EXPECT_EQ(take_of_pitch(pitch), -1) << pitch;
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
        for (const auto& [name, wave, rate] : sounds) {
            SCOPED_TRACE(name);
            ASSERT_GE(seconds_of(wave) * output_rate / rate, 0.05);
            EXPECT_LE(seconds_of(wave) * output_rate / rate, 1.5);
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
        for (const auto& [name, wave, rate] : sounds) {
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
    for (const auto& [name, wave, rate] : instruments()) EXPECT_NEAR(loudness_of(wave), -22, 3) << name;
}

TEST(sounds, the_tones_are_at_middle_c) {
    constexpr double middle_c = 261.626;
    for (const auto& [name, wave, rate] : instruments(tone_count)) {
        EXPECT_NEAR(1200 * std::log2(pitch_of(wave) * rate / output_rate / middle_c), 0, 5)
            << name << ", in cents";
    }
}

// A note played `pitch` times as fast as its take folds back all that the take holds above 22050 / `pitch`
// Hz, and the pitch ratios stand up to 2.2 cents off the notes.
TEST(sounds, every_note_is_clean) {
    for (int number = 0; number < instrument_count; ++number) {
        for (const int note : {0, 12, 23}) {
            for (const double off_in_cents : {-2.2, 2.2}) {
                SCOPED_TRACE("instrument " + std::to_string(number) + ", note " + std::to_string(note));
                const double pitch = pitch_of_note(note) * std::exp2(off_in_cents / 1200);
                const instrument_take take = synthesize_instrument(number, take_of_pitch(pitch));
                // The measures count 44100 samples a second.
                const double scale = output_rate / take.rate;
                const double highest_kept = scale * output_rate / 2 / pitch;
                const spectrum colour(take.samples);
                EXPECT_LT(10 * std::log10(colour.share(highest_kept, output_rate / 2)), -40);
            }
        }
    }
}

// Played at its pitch, every note keeps the length of C, to within the semitone and a half that lie
// between a note and the middle of its take.
TEST(sounds, a_note_lasts_as_long_as_at_its_pitch_it_should) {
    for (int number = 0; number < instrument_count; ++number) {
        const auto heard_seconds = [&](int note) {
            const double pitch = pitch_of_note(note);
            const instrument_take take = synthesize_instrument(number, take_of_pitch(pitch));
            return static_cast<double>(take.samples.size()) / take.rate / pitch;
        };
        const double at_c = heard_seconds(0);
        for (int note = 1; note < 24; ++note)
            EXPECT_NEAR(heard_seconds(note) / at_c, 1, 0.2) << number << ", note " << note;
    }
}

// As the player hears it, a note's vibrato or tremolo keeps the rate it has at C, on every note.
TEST(sounds, a_note_swings_at_the_rate_of_c) {
    constexpr double middle_c = 261.6256;
    const system_tables tables;
    for (const listening::swing check : listening::swinging) {
        const auto rate_at = [&](int note) {
            const double pitch = song_maker_note_frequences[note];
            const auto heard = listening::render_sounds({{&tables.instrument(check.instrument), pitch}}, 2);
            return check.in_pitch ? listening::vibrato_of(heard.left, middle_c * pitch)
                                  : listening::tremolo_of(heard.left);
        };
        const double at_c = rate_at(0);
        for (int note = 1; note < note_count; ++note)
            EXPECT_NEAR(rate_at(note) / at_c, 1, 0.2) << check.instrument << ", note " << note;
    }
}

}  // namespace
}  // namespace brackwind
