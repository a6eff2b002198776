/*
 * Turns a recipe into 16-bit samples in two stages. render() mixes the stretched layers and treats
 * the mix in place; finish() fades, measures and scales it. Both need the same stretch and rate,
 * since their lengths and filters are counted from them. Until finish() applies its single gain,
 * the samples are floats at no set level.
 */
#include "art/sounds/recipe.h"

#include <array>
#include <cmath>
#include <limits>

namespace brackwind::synth {
namespace {

constexpr double room_tail_seconds = 0.12;

waveform mix_layers(const recipe& sound, double stretch, double rate) {
    std::vector<layer> strands;
    for (const layer& strand : sound.layers)
        strands.push_back(stretch == 1 ? strand : strand.stretched(stretch));
    std::size_t length = 0;
    for (const layer& strand : strands) length = std::max(length, strand.end(rate));
    // The echoes need silent samples to ring on in after the last layer, about 5292 at 44100 a
    // second unstretched, because add_room works in place and never lengthens the mix.
    waveform mix(length + (sound.treated.room > 0 ? samples_in(room_tail_seconds * stretch, rate) : 0));
    for (const layer& strand : strands) strand.mix_into(mix, rate);
    return mix;
}

// Scales the peak to `drive`, then bends every sample to below 1. At drive 5 the peak ends at 5 /
// sqrt(26) = 0.98 and a sample half as high at 2.5 / sqrt(7.25) = 0.93, so the quieter parts come
// up.
void overdrive(waveform& sound, double drive) {
    const auto scale = static_cast<float>(drive / peak_of(sound));
    for (float& sample : sound) {
        const float driven = scale * sample;
        sample = driven / std::sqrt(1 + driven * driven);
    }
}

// Gives back what was put in `length` samples earlier.
class delay_line {
public:
    explicit delay_line(std::size_t length) : held_(length) {}

    // To be read before put(), which overwrites this slot and moves on to the next.
    double out() const { return held_[place_]; }
    void put(double sample) {
        held_[place_] = sample;
        if (++place_ == held_.size()) place_ = 0;
    }

private:
    std::vector<double> held_;
    std::size_t place_ = 0;
};

// Echoes between several pairs of walls, smeared until no single one is heard. The room is the same at
// every rate; its lengths are counted at the output's.
void add_room(waveform& sound, double amount, double rate) {
    constexpr double wall_return = 0.55;
    constexpr double wall_dullness_hertz = 3500;
    constexpr double smear = 0.6;
    // The lengths are primes, so that the echoes never line up into a note.
    const auto at_rate = [rate](std::size_t samples) {
        return delay_line(static_cast<std::size_t>(std::lround(samples * rate / samples_a_second)));
    };
    std::array walls{at_rate(1021), at_rate(1327), at_rate(1613), at_rate(1949)};
    std::array smears{at_rate(131), at_rate(373)};
    filter dull(pass::low, wall_dullness_hertz, filter::flat, rate);

    for (float& sample : sound) {
        double room = 0;
        for (delay_line& wall : walls) {
            const double echo = wall_return * wall.out();
            // The echo goes back in with its sign turned: a lone 1 returns as 0.55, then as
            // -0.3025, and dies away because wall_return is below 1.
            wall.put(sample - echo);
            room += echo;
        }
        for (delay_line& line : smears) {
            // An all-pass step, which spreads the echoes in time but leaves the balance of pitches
            // alone. A lone 1 leaves as -0.6 at once, 0.64 after the delay, then 0.384.
            const double circling = room + smear * line.out();
            room = line.out() - smear * circling;
            line.put(circling);
        }
        sample += amount / 2 * dull.step(room);
    }
}

void fade_ends(waveform& sound, double stretch, double rate) {
    const std::size_t head = samples_in(0.001 * stretch, rate);
    // At most a quarter of the sound fades, so that a short one keeps its body: 4000 samples fade
    // over the last 1000.
    const std::size_t tail = std::min(samples_in(0.03 * stretch, rate), sound.size() / 4);
    for (std::size_t i = 0; i < head; ++i) sound[i] *= static_cast<double>(i) / head;
    for (std::size_t i = 0; i < tail; ++i) sound[sound.size() - 1 - i] *= static_cast<double>(i) / tail;
}

double loudness_of(const waveform& sound, double stretch, double rate) {
    // The ear makes little of deep bass, and about 4 dB more of what lies around 3.5 kHz.
    filter without_bass(pass::high, 100, filter::flat, rate);
    filter presence(pass::band, 3500, 0.5, rate);
    constexpr double presence_lift = 0.6;

    // energy_before[n] is all the energy heard before slice n.
    const std::size_t slice = samples_in(0.01 * stretch, rate);
    constexpr std::size_t slices_heard_together = 10;
    std::vector<double> energy_before{0};
    double energy = 0;
    double most = 0;
    for (std::size_t first = 0; first < sound.size(); first += slice) {
        for (std::size_t i = first; i < std::min(first + slice, sound.size()); ++i) {
            const double heard = without_bass.step(sound[i]) + presence_lift * presence.step(sound[i]);
            energy += heard * heard;
        }
        // Where the window of ten slices starts: with 12 entries it is entry 2, so slices 2 to 11
        // count. Before ten slices have passed it is entry 0.
        const std::size_t oldest =
            energy_before.size() - std::min(energy_before.size(), slices_heard_together);
        most = std::max(most, energy - energy_before[oldest]);
        energy_before.push_back(energy);
    }
    return std::sqrt(most / (slice * slices_heard_together));
}

}  // namespace

waveform render(const recipe& sound, double stretch, double rate) {
    constexpr double inaudible_hertz = 30;
    waveform mix = mix_layers(sound, stretch, rate);
    // Overdrive adds overtones, so it precedes the muffling that dulls them; the room then echoes
    // the treated sound.
    if (sound.treated.drive > 0) overdrive(mix, sound.treated.drive);
    if (sound.treated.muffle > 0) filter(pass::low, sound.treated.muffle, filter::flat, rate).run_over(mix);
    if (sound.treated.room > 0) add_room(mix, sound.treated.room, rate);
    filter(pass::high, inaudible_hertz, filter::flat, rate).run_over(mix);
    return mix;
}

std::vector<std::int16_t> finish(waveform sound, level wanted, double stretch, double rate) {
    fade_ends(sound, stretch, rate);
    // The smaller gain wins. For loudness 0.3 and ceiling 0.9, a sound measured at 0.2 with a peak
    // of 0.9 gets min(1.5, 1) = 1 and stays at 0.2.
    const double gain =
        std::min(wanted.loudness / loudness_of(sound, stretch, rate), wanted.ceiling / peak_of(sound));
    const double scale = gain * std::numeric_limits<std::int16_t>::max();
    std::vector<std::int16_t> samples(sound.size());
    std::ranges::transform(sound, samples.begin(), [scale](double sample) {
        // The cast cuts towards zero, so half a step is added in the sample's own direction: -2.7
        // becomes -3.2, then -3.
        return static_cast<std::int16_t>(scale * sample + std::copysign(0.5, sample));
    });
    return samples;
}

}  // namespace brackwind::synth
