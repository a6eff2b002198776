// Sound while it is being worked on, and the filter that every stage of the synthesiser uses.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

namespace brackwind::synth {

inline constexpr double samples_a_second = 44100;

// Full scale is -1 to 1.
using waveform = std::vector<float>;

inline std::size_t samples_in(double seconds) {
    return static_cast<std::size_t>(seconds * samples_a_second);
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

    filter(pass kind, double hertz, double resonance = flat) : kind_(kind), damping_(1 / resonance) {
        tune(hertz);
    }

    void tune(double hertz) {
        const double rate = std::tan(std::numbers::pi * hertz / samples_a_second);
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
    pass kind_;
    double damping_;
    double band_kept_ = 0, crossing_ = 0, low_taken_ = 0;
    double band_state_ = 0, low_state_ = 0;
};

}  // namespace brackwind::synth
