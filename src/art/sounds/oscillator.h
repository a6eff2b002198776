// The raw waves that every sound starts from.
#pragma once

#include <cstdint>
#include <span>

#include "art/sounds/waveform.h"
#include "platform/base/random.h"

namespace brackwind::synth {

enum class wave {
    sine,
    saw,
    square,
    noise,
    crackle,  // single ticks at random; the pitch is their number in a second
};

// The sine of a number of whole turns, true to one part in 100,000 and much quicker than the library's.
inline double sine_of_turns(double turns) {
    const double within_turn = turns - static_cast<double>(static_cast<std::int64_t>(turns));
    const double from_crest = 0.25 - std::abs(within_turn - (within_turn > 0.75 ? 1.25 : 0.25));
    const double angle = 2 * std::numbers::pi * from_crest;
    const double squared = angle * angle;
    return angle *
           (1 - squared * (1. / 6 - squared * (1. / 120 - squared * (1. / 5040 - squared * (1. / 362880)))));
}

class oscillator {
public:
    oscillator(wave shape, std::uint64_t seed, double rate) : shape_(shape), chance_(seed), rate_(rate) {}

    void tune(double hertz) { stride_ = hertz / rate_; }

    // Pushes a sine's phase to and fro by `turns` (below 1), `ratio` times in each of its periods.
    void bend(double ratio, double turns) {
        bend_ratio_ = ratio;
        bend_turns_ = turns;
    }

    // From -1 to 1.
    double random() { return 2 * chance_.fraction() - 1; }

    void fill(std::span<float> block) {
        switch (shape_) {
        case wave::sine: return fill(block, [&](double phase) { return sine_of_turns(phase + next_bend()); });
        case wave::saw: return fill(block, [&](double phase) { return ramp(phase); });
        case wave::square:
            return fill(block, [&](double phase) { return ramp(phase) - ramp(wrapped(phase + 0.5)); });
        case wave::noise: return fill(block, [&](double) { return random(); });
        case wave::crackle:
            return fill(block, [&](double) { return chance_.fraction() < stride_ ? random() : 0; });
        }
    }

private:
    template <class shape_type>
    void fill(std::span<float> block, shape_type value_at) {
        double phase = phase_;
        for (float& sample : block) {
            phase = wrapped(phase + stride_);
            sample = value_at(phase);
        }
        phase_ = phase;
    }

    static double wrapped(double phase) { return phase >= 1 ? phase - 1 : phase; }

    // A whole turn is added so that the bent phase never falls below 0.
    double next_bend() {
        if (bend_turns_ == 0) return 0;
        bend_phase_ += stride_ * bend_ratio_;
        return 1 + bend_turns_ * sine_of_turns(bend_phase_);
    }

    // Falls from 1 to -1. The jump back is rounded over two samples; a sharp one would whistle.
    double ramp(double phase) const {
        const double sharp = 1 - 2 * phase;
        if (phase < stride_) return sharp - std::pow(1 - phase / stride_, 2);
        if (phase > 1 - stride_) return sharp + std::pow(1 - (1 - phase) / stride_, 2);
        return sharp;
    }

    wave shape_;
    random_generator chance_;
    double rate_;
    double phase_ = 0, stride_ = 0;
    double bend_phase_ = 0, bend_ratio_ = 0, bend_turns_ = 0;
};

}  // namespace brackwind::synth
