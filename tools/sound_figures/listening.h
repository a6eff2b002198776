// Measures of sounds as a player hears them, rendered through the app's own mixer: loudness, peaks,
// the limiter's pull in a crowded frame, and the vibrato, tremolo, length and clean top of a note.
#pragma once

#include <utility>
#include <vector>

#include "core/project/system_tables.h"

namespace brackwind::listening {

inline constexpr double rate = samples_per_second;
inline constexpr double full_scale = 32768;

// Left and right, as fractions of full scale.
struct stereo {
    std::vector<double> left, right;
};

using starts = std::vector<std::pair<const sound*, double>>;

// Every sound started in one frame, at its pitch.
stereo render_sounds(const starts& started, double seconds);
double decibels(double ratio);
double peak_of(const std::vector<double>& wave);
double peak_of(const stereo& heard);
int clipped_in(const stereo& heard);
// The loudest 400 milliseconds, in LUFS.
double loudness_of(const stereo& heard);
// From the start to where the sound has fallen 30 dB below its loudest moment, in seconds.
double length_of(const std::vector<double>& wave);
// The rate of the swing in loudness while the note holds, in Hz.
double tremolo_of(const std::vector<double>& wave);
// The rate of the swing in pitch of the fundamental, in Hz.
double vibrato_of(const std::vector<double>& wave, double fundamental);
// Of what a resampler would fold back at this pitch against what stays, in dB.
double folded_at(const recording& made, double pitch);

// The busiest frame of a fight: 20 pistol shots, 5 big explosions and 3 notes started together, beside
// what its voices add up to before the output's limiter.
struct crowd {
    stereo mixed;
    stereo effects_alone;
    stereo shot;
    stereo unlimited;
    double deepest_pull = 0;  // in dB, of the whole mix, music included
    int pulled_ms = 0;        // for which the pull is above 2 dB
};
crowd render_crowd(const system_tables& tables);

// The instruments whose notes swing, and whether in pitch (vibrato) or in loudness (tremolo).
struct swing {
    int instrument;
    bool in_pitch;
};
inline constexpr swing swinging[] = {{1, true}, {3, true}, {6, false}, {7, false}};

}  // namespace brackwind::listening
