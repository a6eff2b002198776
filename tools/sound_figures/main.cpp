// Renders every effect and every note of every instrument through the app's own mixer, as a player
// hears them, and prints what docs/sounds.md promises of them: loudness, headroom, the mix of a crowded
// frame, and how a note keeps its vibrato, tremolo, length and clean top across the two octaves.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "sound_figures/listening.h"

namespace brackwind {
namespace {

using namespace listening;

// Below -120 dB the figure is only the rounding of the samples and of the sums.
std::string decibels_shown(double value) {
    return value < -120 ? "< -120 dB" : fmt::format("{:.1f} dB", value);
}

void print_effects(const system_tables& tables) {
    fmt::print("EFFECTS, each started alone\n{:>3}  {:<20} {:>10} {:>10} {:>8}\n", "row", "effect",
               "peak dBFS", "LUFS", "clipped");
    for (int row = 1; row < effect_count; ++row) {
        // Both measures have a floor, so a silent effect would print a peak of -240.0 and a
        // loudness of -120.7 instead of minus infinity.
        const stereo heard = render_sounds({{&tables.sound_in_row(row), 1}}, 2.5);
        fmt::print("{:>3}  {:<20} {:>10.1f} {:>10.1f} {:>8}\n", row, effect_description(row),
                   decibels(peak_of(heard)), loudness_of(heard), clipped_in(heard));
    }
}

void print_crowd(const system_tables& tables) {
    const crowd heard = render_crowd(tables);
    fmt::print("\nA CROWDED FRAME: 20 pistol shots, 5 big explosions and 3 notes started together\n");
    int over = 0;
    // The unlimited sum is kept in doubles and can pass 1, so its peak may print above 0 dBFS: a
    // sample of 2 is +6.0. The mix cannot, which is why `clipped_in` counts samples that reach the
    // top instead.
    for (const auto* wave : {&heard.unlimited.left, &heard.unlimited.right})
        over += static_cast<int>(std::ranges::count_if(*wave, [](double s) { return std::abs(s) >= 1; }));
    fmt::print("  peak {:.1f} dBFS, {} samples at full scale\n", decibels(peak_of(heard.mixed)),
               clipped_in(heard.mixed));
    // `render_crowd` measures the pull on the left channel in steps of 10 ms, so the time shown is
    // a multiple of 10.
    fmt::print(
        "  the whole mix, music included, pulled down by up to {:.1f} dB, by more than 2 dB for {} ms\n",
        heard.deepest_pull, heard.pulled_ms);
    fmt::print("  without a limiter it would peak at {:.1f} dBFS, with {} samples past full scale\n",
               decibels(peak_of(heard.unlimited)), over);
    fmt::print(
        "  the effects alone: peak {:.1f} dBFS, {:.1f} LUFS; one pistol shot: peak {:.1f} dBFS, {:.1f} "
        "LUFS\n",
        decibels(peak_of(heard.effects_alone)), loudness_of(heard.effects_alone),
        decibels(peak_of(heard.shot)), loudness_of(heard.shot));
}

void print_notes(const system_tables& tables) {
    // The fundamental expected at pitch 1; a note's pitch multiplies it, so pitch 2 gives 523.25
    // Hz. `vibrato_of` sets its low-pass filter at 1.4 times this, and a wrong value would let
    // overtones add crossings or damp the fundamental itself.
    constexpr double middle_c = 261.6256;
    constexpr int top = note_count - 1;
    fmt::print("\nNOTES: the worst of the 24 notes beside the note C\n");
    fmt::print("{:>3}  {:<8} {:>8} {:>8} {:>9} {:>12} {:>14}\n", "no.", "swing", "at C Hz", "worst %",
               "length s", "worst len %", "folded at top");
    for (int number = 0; number < instrument_count; ++number) {
        const sound& played = tables.instrument(number);
        // Has three states: empty for an instrument without a swing, true for vibrato and false
        // for tremolo. `!in_pitch` below therefore asks whether there is a swing at all, and
        // `*in_pitch` which kind.
        std::optional<bool> in_pitch;
        for (const swing check : swinging)
            if (check.instrument == number) in_pitch = check.in_pitch;
        double swing_at_c = 0, worst_swing = 0, length_at_c = 0, worst_length = 0;
        for (int note = 0; note < note_count; ++note) {
            const double pitch = song_maker_note_frequences[note];
            const stereo heard = render_sounds({{&played, pitch}}, 2);
            const double length = length_of(heard.left);
            // Note 0 is the reference for the others, so it has to be measured first. The worst
            // figure is the largest relative difference either way: 1.2 s beside 1.0 s gives 0.2,
            // printed as 20.
            if (note == 0) length_at_c = length;
            worst_length = std::max(worst_length, std::abs(length / length_at_c - 1));
            if (!in_pitch) continue;
            const double swing =
                *in_pitch ? vibrato_of(heard.left, middle_c * pitch) : tremolo_of(heard.left);
            // Setting this variable to any value lists each note's swing ahead of the instrument's
            // own row, to show which note is the worst.
            if (std::getenv("SHOW_SWINGS")) fmt::print("     note {} swing {:.2f}\n", note, swing);
            if (note == 0) swing_at_c = swing;
            worst_swing = std::max(worst_swing, std::abs(swing / swing_at_c - 1));
        }
        // This figure comes from the instrument's samples for the last note, not from a rendering.
        // The same pitch goes to `folded_at`, since it sets the frequency above which energy
        // counts as folded: at pitch 2, a quarter of the output rate.
        const auto top_samples = played.samples_at(song_maker_note_frequences[top]);
        fmt::print("{:>3}  {:<8} {:>8} {:>8} {:>9.3f} {:>12.0f} {:>14}\n", number,
                   in_pitch ? (*in_pitch ? "vibrato" : "tremolo") : "",
                   in_pitch ? fmt::format("{:.1f}", swing_at_c) : "",
                   in_pitch ? fmt::format("{:.0f}", 100 * worst_swing) : "", length_at_c, 100 * worst_length,
                   decibels_shown(folded_at(top_samples, song_maker_note_frequences[top])));
    }
}

}  // namespace
}  // namespace brackwind

int main() {
    // Built once and only read afterwards; each part renders its sounds anew, so the three do not
    // depend on their order.
    const brackwind::system_tables tables;
    brackwind::print_effects(tables);
    brackwind::print_crowd(tables);
    brackwind::print_notes(tables);
}
