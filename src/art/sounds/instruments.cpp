// The instruments of a song: ten tones at middle C, then four drums.
#include <algorithm>
#include <cmath>
#include <utility>

#include "art/sounds/recipe.h"
#include "art/sounds/sounds.h"
#include "platform/base/table.h"

namespace brackwind {
namespace synth {
namespace {

constexpr double middle_c = 261.6256;
constexpr int tone_count = 10;

layer partial(double multiple) {
    return sine(middle_c * multiple);
}

layer bowed(double multiple) {
    return saw(middle_c * multiple).low_pass(3000).rise(0.07).hold(0.3).fade(0.5);
}

layer pipe(double multiple) {
    return partial(multiple).rise(0.008).hold(0.36).fade(0.14);
}

// clang-format off
const auto& instrument_recipes() {
    static const recipe table[instrument_count] = {
        {"Piano", {}, {
            partial(1).rise(0.003).fade(1.3),
            partial(2.001).rise(0.002).fade(1.0).gain(0.6),
            partial(3.004).fade(0.7).gain(0.3),
            partial(4.01).fade(0.6).gain(0.25),
            partial(5.02).fade(0.5).gain(0.2),
            partial(6.035).fade(0.35).gain(0.12),
            partial(8.08).fade(0.25).gain(0.08),
            noise().low_pass({2000, 300}).fade(0.04).gain(0.3)}},
        {"Flute", {}, {
            partial(1).vibrato(5, 0.003).tremolo(5, 0.15).rise(0.05).hold(0.3).fade(0.25),
            partial(2).vibrato(5, 0.003).tremolo(5, 0.5).rise(0.04).hold(0.3).fade(0.2).gain(0.25),
            partial(3).vibrato(5, 0.003).rise(0.07).hold(0.25).fade(0.2).gain(0.1),
            noise().band(1600, 2).rise(0.02).fade(0.5).gain(0.16)}},
        {"Plucked string", {.drive = 2}, {
            saw(middle_c).low_pass({4500, 800, 400}).fade(0.8),
            saw(middle_c).band({2200, 1500}, 2).fade(0.25).gain(0.6),
            noise().band(2500, 1).fade(0.015).gain(0.3)}},
        {"Strings", {}, {
            bowed(1).vibrato(5.5, 0.003),
            bowed(1.005).vibrato(4.6, 0.002).gain(0.35),
            bowed(0.995).vibrato(6.3, 0.002).gain(0.35),
            bowed(2.002).gain(0.25)}},
        {"Square lead", {}, {
            square(middle_c).rise(0.003).hold(0.16).fade(0.22)}},
        {"Brass", {.drive = 1}, {
            saw(middle_c).low_pass({1200, 3200, 600}, 1.4).band(1200, 2).rough(0.0005)
                .rise(0.03).hold(0.2).fade(0.22)}},
        {"Organ", {}, {
            pipe(1), pipe(2).gain(0.8), pipe(3).tremolo(6.5, 0.4).gain(0.7), pipe(4).gain(0.5),
            pipe(6).tremolo(6.5, 0.6).gain(0.3), pipe(8).tremolo(6.5, 0.6).gain(0.35)}},
        {"Bell", {}, {
            partial(1).fade(1.4).gain(0.7),
            partial(2).tremolo(4, 0.4).fade(1.3).gain(0.5),
            partial(4).fade(1.2).gain(0.7),
            partial(5.01).fade(0.7).gain(0.4),
            partial(6.8).fade(0.25).gain(0.3),
            partial(8.01).fade(0.8).gain(0.3),
            partial(10.9).fade(0.25).gain(0.25)}},
        {"Marimba", {}, {
            partial(1).rise(0.002).fade(0.5),
            partial(4).fade(0.16).gain(0.55),
            partial(9.9).fade(0.05).gain(0.25),
            noise().band(900, 2).fade(0.02).gain(0.3)}},
        {"Sweep synth", {.drive = 1.5}, {
            // A falling resonance drags the overtones flat; the plain fundamental holds the pitch.
            saw(middle_c).low_pass({3800, 1400, 900}, 5).rise(0.003).hold(0.15).fade(0.3),
            partial(1).rise(0.003).hold(0.15).fade(0.3).gain(0.35)}},

        {"Kick drum", {.drive = 2}, {
            sine({170, 60, 48}).hold(0.02).fade(0.28),
            sine({420, 110}).fade(0.04).gain(0.6),
            noise().band(2500, 1).fade(0.012).gain(0.4)}},
        {"Snare drum", {.drive = 2}, {
            sine({230, 170}).fade(0.13).gain(0.7),
            sine({360, 320}).fade(0.08).gain(0.4),
            noise().band({3500, 2500}, 0.6).fade(0.27)}},
        {"Hi-hat", {.drive = 3}, {
            noise().band(6500, 1.2).hold(0.005).fade(0.13),
            sine(5200).clang(0.283, 0.4).high_pass(4000).fade(0.09).gain(0.35)}},
        {"Crash cymbal", {.drive = 1.5}, {
            noise().band({6500, 4500}, 0.9).fade(1.2),
            noise().band(1200, 1).fade(0.2).gain(0.4),
            sine(3170).clang(0.171, 0.9).rough(0.002).high_pass(1500).fade(1.0).gain(0.25)}},
    };
    return table;
}
// clang-format on

// Each note has a take of its own, made slowed by the note's pitch, so that played at it the note keeps
// the times of C exactly. Neighbouring notes could share one, but every semitone between a note and its
// take's would move its times by 6%.
double pitch_of(int take) {
    return std::exp2(take / 12.0);
}

// A take is made at the rate at which its note plays it at the output's rate, so that nothing in it can
// fold back when it is played faster: what the note cannot hold is never made, and a take is no longer
// than C's. A sound with endless overtones, from its waves or from being driven, is first made at about
// the output's rate, a whole multiple of its own, and then thinned out after the steep edge below, so that
// its overtones above the take's band do not fold back within the making either.
int rate_of(int take) {
    return static_cast<int>(std::lround(samples_a_second / pitch_of(take)));
}
int oversampling_of(const recipe& sound, int take) {
    const bool endless =
        sound.treated.drive > 0 || std::ranges::any_of(sound.layers, &layer::has_endless_overtones);
    return endless ? static_cast<int>(std::lround(pitch_of(take))) : 1;
}

// Keeps a take clean. The tones hold nothing above 4.2 kHz, which leaves them room even in the top note's
// take; a drum keeps its brightness up to the same share of its take's rate at every note, 16 kHz as
// heard, and the steep edge there also clears what the drums' making would fold back.
void make_safe_to_transpose(waveform& sound, bool is_drum, int take, double rate) {
    const double edge_hertz = is_drum ? 0.36 * rate_of(take) : 4200;
    // Together these four make one steep edge with no hump before it; a drum's noise, which fills the
    // whole band, takes them twice.
    for (int pass = 0; pass < (is_drum ? 2 : 1); ++pass) {
        for (const double resonance : {0.51, 0.60, 0.90, 2.56})
            filter(pass::low, edge_hertz, resonance, rate).run_over(sound);
    }
}

waveform every_nth(const waveform& sound, int n) {
    waveform kept;
    kept.reserve(sound.size() / n + 1);
    for (std::size_t i = 0; i < sound.size(); i += n) kept.push_back(sound[i]);
    return kept;
}

}  // namespace
}  // namespace synth

int take_of_pitch(double pitch) {
    const double semitones = 12 * std::log2(pitch);
    if (!(semitones >= -0.5 && semitones < instrument_takes - 0.5)) return -1;
    return static_cast<int>(std::lround(semitones));
}

instrument_take synthesize_instrument(int number, int take) {
    const synth::recipe* recipe = find_row(synth::instrument_recipes(), number);
    if (!recipe || take < 0 || take >= instrument_takes) return {};
    const bool is_drum = number >= synth::tone_count;
    const int rate = synth::rate_of(take);
    const int oversampling = synth::oversampling_of(*recipe, take);
    const double stretch = synth::pitch_of(take);
    synth::waveform sound = render(*recipe, stretch, rate * oversampling);
    synth::make_safe_to_transpose(sound, is_drum, take, rate * oversampling);
    if (oversampling > 1) sound = synth::every_nth(sound, oversampling);
    return {finish(std::move(sound), synth::instrument_level, stretch, rate), rate};
}

}  // namespace brackwind
