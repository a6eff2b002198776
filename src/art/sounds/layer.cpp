#include "art/sounds/layer.h"

#include <array>
#include <utility>

namespace brackwind::synth {
namespace {

// Pitches, filters and loudness are worked out once for each block of this many samples.
constexpr std::size_t block_size = 64;

// Calls `work(first, end, time)` for each block, with the time of its first sample.
template <class work_type>
void for_each_block(const waveform& sound, double rate, work_type work) {
    for (std::size_t first = 0; first < sound.size(); first += block_size)
        work(first, std::min(first + block_size, sound.size()), static_cast<double>(first) / rate);
}

}  // namespace

// The one parabola through the three values, taken in octaves as the ear does.
glide::glide(double from, double middle, double to)
    : from_(from),
      slope_(4 * std::log(middle / from) - std::log(to / from)),
      curve_(std::log(to / from) - slope_) {}

layer& layer::mouth(vowel from, vowel to) {
    constexpr double third_resonance = 2600;  // much the same for every vowel
    return band({from.first, to.first}, 5).band({from.second, to.second}, 7).band(third_resonance, 12);
}

layer& layer::notes(std::vector<int> semitones, double gap) {
    semitones_ = std::move(semitones);
    return set(gap_, gap);
}

layer layer::stretched(double factor) const {
    layer slower = *this;
    for (double* time : {&slower.start_, &slower.rise_, &slower.hold_, &slower.fade_, &slower.gap_})
        *time *= factor;
    for (swing* rhythm : {&slower.vibrato_, &slower.tremolo_}) rhythm->rate /= factor;
    return slower;
}

layer& layer::add(filter_setting setting) {
    filters_.push_back(setting);
    return *this;
}

void layer::mix_into(waveform& mix, double rate) const {
    waveform note(samples_in(length(), rate));
    for (std::size_t number = 0; number < semitones_.size(); ++number) {
        const std::size_t first = start_of(number, rate);
        // Seeded by its place and length, so that the layers of a sound do not share their noise.
        play_source(note, std::exp2(semitones_[number] / 12.0), first + note.size(), rate);
        apply_filters(note, rate);
        shape_loudness(note, rate);

        const auto scale = static_cast<float>(gain_ / peak_of(note));
        for (std::size_t i = 0; i < note.size(); ++i) mix[first + i] += scale * note[i];
    }
}

double layer::envelope_at(double time) const {
    // The fade falls by 40 dB, as a struck thing does, and is then lowered to end on exactly 0.
    constexpr double remainder = 0.01;
    if (time < rise_) return time / rise_;
    const double faded = std::clamp((time - rise_ - hold_) / fade_, 0.0, 1.0);
    return (std::exp(std::log(remainder) * faded) - remainder) / (1 - remainder);
}

double layer::loudness_at(double time) const {
    const double dip = (1 - sine_of_turns(tremolo_.rate * time + 0.25)) / 2;
    return envelope_at(time) * (1 - tremolo_.depth * dip);
}

void layer::play_source(waveform& sound, double transposition, std::size_t seed, double rate) const {
    constexpr double shake_inertia = 0.85;
    oscillator source(shape_, seed, rate);
    double shake = 0;
    for_each_block(sound, rate, [&](std::size_t first, std::size_t end, double time) {
        shake = shake_inertia * shake + roughness_ * source.random();
        const double sway = vibrato_.depth * sine_of_turns(vibrato_.rate * time);
        source.tune(pitch_.at(time / length()) * transposition * std::max(1 + sway + shake, 0.1));
        if (clang_.depth > 0) source.bend(clang_.rate, clang_.depth * std::sqrt(envelope_at(time)));
        source.fill(std::span(sound).subspan(first, end - first));
    });
}

void layer::apply_filters(waveform& sound, double rate) const {
    if (filters_.empty()) return;
    std::vector<filter> bank;
    for (const filter_setting& setting : filters_)
        bank.emplace_back(setting.kind, setting.frequency.at(0), setting.resonance, rate);
    for_each_block(sound, rate, [&](std::size_t first, std::size_t end, double time) {
        std::array<float, block_size> sum{};
        for (std::size_t n = 0; n < bank.size(); ++n) {
            bank[n].tune(filters_[n].frequency.at(time / length()));
            for (std::size_t i = first; i < end; ++i) sum[i - first] += bank[n].step(sound[i]);
        }
        std::copy_n(sum.begin(), end - first, &sound[first]);
    });
}

void layer::shape_loudness(waveform& sound, double rate) const {
    double level = 0;
    for_each_block(sound, rate, [&](std::size_t first, std::size_t end, double time) {
        const double slope = (loudness_at(time + block_size / rate) - level) / block_size;
        for (std::size_t i = first; i < end; ++i, level += slope) sound[i] *= level;
    });
}

}  // namespace brackwind::synth
