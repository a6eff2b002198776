// One strand of a sound: a source, the filters it passes, and the course of its loudness.
// Times are in seconds and frequencies in hertz. A layer is written as a chain of settings:
//
//     noise().low_pass({4000, 300}).fade(0.4).gain(0.5).at(0.1)
#pragma once

#include <vector>

#include "art/sounds/oscillator.h"
#include "art/sounds/waveform.h"

namespace brackwind::synth {

// A frequency that stays, slides from one value to another, or does so by way of a third.
class glide {
public:
    glide(double steady) : glide(steady, steady) {}
    glide(double from, double to) : glide(from, std::sqrt(from * to), to) {}
    glide(double from, double middle, double to);

    // `progress` runs from 0 to 1.
    double at(double progress) const { return from_ * std::exp(progress * (slope_ + progress * curve_)); }

private:
    double from_, slope_, curve_;
};

// The two resonances of the mouth by which a vowel is recognised.
struct vowel {
    double first, second;
};

class layer {
public:
    layer(wave shape, glide pitch) : shape_(shape), pitch_(pitch) {}

    // When it begins, and its peak beside the other layers of the sound.
    layer& at(double seconds) { return set(start_, seconds); }
    layer& gain(double level) { return set(gain_, level); }

    // The loudness rises, holds, then fades to nothing. Glides take all three together.
    layer& rise(double seconds) { return set(rise_, seconds); }
    layer& hold(double seconds) { return set(hold_, seconds); }
    layer& fade(double seconds) { return set(fade_, seconds); }

    // Several filters work side by side, not one after another.
    layer& low_pass(glide edge, double resonance = filter::flat) { return add({pass::low, edge, resonance}); }
    layer& high_pass(glide edge) { return add({pass::high, edge, filter::flat}); }
    layer& band(glide centre, double resonance) { return add({pass::band, centre, resonance}); }
    layer& mouth(vowel from, vowel to);

    // Depths are fractions of the pitch, or of the loudness.
    layer& vibrato(double rate, double depth) { return set(vibrato_, {rate, depth}); }
    layer& tremolo(double rate, double depth) { return set(tremolo_, {rate, depth}); }
    // Shakes the pitch at random, as in a throat or a dry hinge.
    layer& rough(double depth) { return set(roughness_, depth); }
    // Bends the wave by a sine of `ratio` times its pitch, less as it fades: bells and struck metal.
    layer& clang(double ratio, double depth) { return set(clang_, {ratio, depth}); }

    // Plays it once for each of `semitones`, that far above its pitch and `gap` after the one before.
    layer& notes(std::vector<int> semitones, double gap);

    // The same strand played `factor` times as slowly, its pitches kept: every time grows by the factor and
    // every swing slows by it. A note played that much faster from the result keeps the times of this one.
    layer stretched(double factor) const;

    // Whether its wave holds overtones without end, which fold back below half the rate at which they are
    // made: ramps and bent sines. Plain sines and noise hold nothing that a rate cannot.
    bool has_endless_overtones() const {
        return shape_ == wave::saw || shape_ == wave::square || clang_.depth > 0;
    }

    // The number of samples, at `rate`, from the start of the sound to the end of the layer's last note.
    std::size_t end(double rate) const {
        return start_of(semitones_.size() - 1, rate) + samples_in(length(), rate);
    }
    // Adds the layer to `mix`, made at `rate`, which must reach that far.
    void mix_into(waveform& mix, double rate) const;

private:
    struct swing {
        double rate = 0, depth = 0;
    };
    struct filter_setting {
        pass kind;
        glide frequency;
        double resonance;
    };

    template <class value_type>
    layer& set(value_type& setting, value_type value) {
        setting = value;
        return *this;
    }
    layer& add(filter_setting setting);

    double length() const { return rise_ + hold_ + fade_; }
    std::size_t start_of(std::size_t note, double rate) const {
        return samples_in(start_ + gap_ * note, rate);
    }
    double envelope_at(double time) const;
    double loudness_at(double time) const;
    void play_source(waveform& sound, double transposition, std::size_t seed, double rate) const;
    void apply_filters(waveform& sound, double rate) const;
    void shape_loudness(waveform& sound, double rate) const;

    wave shape_;
    glide pitch_;
    double start_ = 0, gain_ = 1;
    double rise_ = 0.001, hold_ = 0, fade_ = 0.1;
    std::vector<filter_setting> filters_;
    swing vibrato_, tremolo_, clang_;
    double roughness_ = 0;
    std::vector<int> semitones_{0};
    double gap_ = 0;
};

inline layer sine(glide pitch) {
    return {wave::sine, pitch};
}
inline layer saw(glide pitch) {
    return {wave::saw, pitch};
}
inline layer square(glide pitch) {
    return {wave::square, pitch};
}
inline layer crackle(glide ticks_a_second) {
    return {wave::crackle, ticks_a_second};
}
inline layer noise() {
    return {wave::noise, 1};
}

}  // namespace brackwind::synth
