// Sound while it is being worked on, and the filter that every stage of the synthesiser uses.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace brackwind::synth {

inline constexpr double samples_a_second = 44100;

// Full scale is -1 to 1.
using waveform = std::vector<double>;

inline std::size_t samples_in(double seconds) {
    return static_cast<std::size_t>(seconds * samples_a_second);
}

inline double peak_of(const waveform& sound) {
    double peak = 0;
    for (const double sample : sound) peak = std::max(peak, std::abs(sample));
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
        rate_ = std::tan(std::numbers::pi * hertz / samples_a_second);
        scale_ = 1 / (1 + rate_ * (rate_ + damping_));
    }

    double step(double input) {
        const double band = scale_ * band_state_ + scale_ * rate_ * (input - low_state_);
        const double low = low_state_ + rate_ * band;
        band_state_ = 2 * band - band_state_;
        low_state_ = 2 * low - low_state_;
        if (kind_ == pass::low) return low;
        return kind_ == pass::band ? damping_ * band : input - damping_ * band - low;
    }

    void run_over(waveform& sound) {
        for (double& sample : sound) sample = step(sample);
    }

private:
    pass kind_;
    double damping_;
    double rate_ = 0;
    double scale_ = 0;
    double band_state_ = 0;
    double low_state_ = 0;
};

}  // namespace brackwind::synth
