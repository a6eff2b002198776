#include "art/sounds/layer.h"

#include <utility>

namespace brackwind::synth {
namespace {

// Pitches, filters and loudness are worked out once for each block of this many samples.
constexpr std::size_t block_size = 32;

// Calls `work(first, end, time)` for each block, with the time of its first sample.
template <class work_type>
void for_each_block(const waveform& sound, work_type work) {
    for (std::size_t first = 0; first < sound.size(); first += block_size) {
        work(first, std::min(first + block_size, sound.size()),
             static_cast<double>(first) / samples_a_second);
    }
}

}  // namespace

double glide::at(double progress) const {
    // The one parabola through the three values, taken in octaves as the ear does.
    if (from_ == middle_ && middle_ == to_) return from_;
    const double to_middle = 4 * progress * (1 - progress);
    const double to_end = progress * (2 * progress - 1);
    return from_ * std::pow(middle_ / from_, to_middle) * std::pow(to_ / from_, to_end);
}

layer& layer::mouth(vowel from, vowel to) {
    constexpr double third_resonance = 2600;  // much the same for every vowel
    return band({from.first, to.first}, 5).band({from.second, to.second}, 7).band(third_resonance, 12);
}

layer& layer::notes(std::vector<int> semitones, double gap) {
    semitones_ = std::move(semitones);
    return set(gap_, gap);
}

layer& layer::add(filter_setting setting) {
    filters_.push_back(setting);
    return *this;
}

void layer::mix_into(waveform& mix) const {
    double time = start_;
    for (const int semitone : semitones_) {
        const std::size_t first = samples_in(time);
        // Seeded by its place and length, so that no two layers of a sound share their noise.
        waveform note = filtered(play_source(std::exp2(semitone / 12.0), first + samples_in(length())));
        shape_loudness(note);

        const double scale = gain_ / peak_of(note);
        mix.resize(std::max(mix.size(), first + note.size()));
        for (std::size_t i = 0; i < note.size(); ++i) mix[first + i] += scale * note[i];
        time += gap_;
    }
}

double layer::envelope_at(double time) const {
    // The fade falls by 40 dB, as a struck thing does, and is then lowered to end on exactly 0.
    constexpr double remainder = 0.01;
    if (time < rise_) return time / rise_;
    const double faded = std::clamp((time - rise_ - hold_) / fade_, 0.0, 1.0);
    return (std::pow(remainder, faded) - remainder) / (1 - remainder);
}

double layer::loudness_at(double time) const {
    const double dip = (1 - sine_of_turns(tremolo_.rate * time + 0.25)) / 2;
    return envelope_at(time) * (1 - tremolo_.depth * dip);
}

waveform layer::play_source(double transposition, std::size_t seed) const {
    constexpr double shake_inertia = 0.9;
    waveform sound(samples_in(length()));
    oscillator source(shape_, seed);
    double shake = 0;
    for_each_block(sound, [&](std::size_t first, std::size_t end, double time) {
        shake = shake_inertia * shake + roughness_ * source.random();
        const double sway = vibrato_.depth * sine_of_turns(vibrato_.rate * time);
        source.tune(pitch_.at(time / length()) * transposition * std::max(1 + sway + shake, 0.1));
        if (clang_.depth > 0) source.bend(clang_.rate, clang_.depth * std::sqrt(envelope_at(time)));
        for (std::size_t i = first; i < end; ++i) sound[i] = source.step();
    });
    return sound;
}

waveform layer::filtered(waveform source) const {
    if (filters_.empty()) return source;
    waveform sum(source.size());
    for (const filter_setting& setting : filters_) {
        filter sweep(setting.kind, setting.frequency.at(0), setting.resonance);
        for_each_block(source, [&](std::size_t first, std::size_t end, double time) {
            sweep.tune(setting.frequency.at(time / length()));
            for (std::size_t i = first; i < end; ++i) sum[i] += sweep.step(source[i]);
        });
    }
    return sum;
}

void layer::shape_loudness(waveform& sound) const {
    double level = 0;
    for_each_block(sound, [&](std::size_t first, std::size_t end, double time) {
        const double slope = (loudness_at(time + block_size / samples_a_second) - level) / block_size;
        for (std::size_t i = first; i < end; ++i, level += slope) sound[i] *= level;
    });
}

}  // namespace brackwind::synth
