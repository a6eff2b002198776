// Sound while it is being worked on, and the filter that every stage of the synthesiser uses.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

namespace brackwind::synth {

// The rate of the output, at which the effects are made. An instrument's notes are made at lower rates
// where their pitch leaves room (instruments.cpp); every stage takes the rate of the sound it works on.
inline constexpr double samples_a_second = 44100;

// Full scale is -1 to 1.
using waveform = std::vector<float>;

inline std::size_t samples_in(double seconds, double rate = samples_a_second) {
    return static_cast<std::size_t>(seconds * rate);
}

inline double peak_of(const waveform& sound) {
    float peak = 0;
    for (const float sample : sound) {
        if (std::abs(sample) > peak) [[unlikely]]
            peak = std::abs(sample);
    }
    return peak;
}

enum class pass { low, band, high };

// Two integrators in a loop: a filter of 12 dB an octave that stays stable while it is being retuned.
class filter {
public:
    static constexpr double flat = std::numbers::sqrt2 / 2;

    filter(pass kind, double hertz, double resonance = flat, double rate = samples_a_second)
        : kind_(kind), damping_(1 / resonance), rate_(rate) {
        tune(hertz);
    }

    // A frequency beyond what the rate can hold is taken as the highest it can: past half the rate the
    // filter would turn unstable.
    void tune(double hertz) {
        const double rate = std::tan(std::numbers::pi * std::min(hertz / rate_, highest_share));
        const double scale = 2 / (1 + rate * (rate + damping_));
        band_kept_ = scale - 1;
        crossing_ = scale * rate;
        low_taken_ = scale * rate * rate;
    }

    double step(double input) {
        // Bracketed so that little waits on the previous sample: this is the innermost loop.
        const double next_band = (band_kept_ * band_state_ + crossing_ * input) - crossing_ * low_state_;
        const double next_low =
            (crossing_ * band_state_ + low_taken_ * input) + (1 - low_taken_) * low_state_;
        const double band = (std::exchange(band_state_, next_band) + next_band) * (damping_ / 2);
        const double low = (std::exchange(low_state_, next_low) + next_low) / 2;
        if (kind_ == pass::low) return low;
        return kind_ == pass::band ? band : input - band - low;
    }

    void run_over(waveform& sound) {
        for (float& sample : sound) sample = step(sample);
    }

private:
    static constexpr double highest_share = 0.45;

    pass kind_;
    double damping_;
    double rate_;
    double band_kept_ = 0, crossing_ = 0, low_taken_ = 0;
    double band_state_ = 0, low_state_ = 0;
};

}  // namespace brackwind::synth
