#include "art/sounds/recipe.h"

#include <array>
#include <limits>

namespace brackwind::synth {
namespace {

void overdrive(waveform& sound, double drive) {
    const double scale = drive / peak_of(sound);
    for (double& sample : sound) {
        const double driven = scale * sample;
        sample = driven / std::sqrt(1 + driven * driven);
    }
}

// Echoes between several pairs of walls, smeared until no single one is heard.
void add_room(waveform& sound, double amount) {
    constexpr double tail_seconds = 0.2;
    constexpr double wall_return = 0.55;
    constexpr double wall_dullness_hertz = 3500;
    constexpr double smear = 0.6;
    // In samples; primes, so that the echoes never line up into a note.
    constexpr std::array<std::size_t, 4> wall_delays{1021, 1327, 1613, 1949};
    constexpr std::array<std::size_t, 2> smear_delays{131, 373};

    sound.resize(sound.size() + samples_in(tail_seconds));
    waveform room(sound.size());
    for (const std::size_t delay : wall_delays) {
        waveform echo(sound.size());
        for (std::size_t i = delay; i < sound.size(); ++i) {
            echo[i] = wall_return * (sound[i - delay] - echo[i - delay]);
            room[i] += echo[i];
        }
    }
    for (const std::size_t delay : smear_delays) {
        for (std::size_t i = delay; i < room.size(); ++i) room[i] += smear * room[i - delay];
        for (std::size_t i = room.size(); i-- > delay;) room[i] = room[i - delay] - smear * room[i];
    }
    filter dull(pass::low, wall_dullness_hertz);
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] += amount / 2 * dull.step(room[i]);
}

void fade_ends(waveform& sound) {
    const std::size_t head = samples_in(0.001);
    const std::size_t tail = std::min(samples_in(0.03), sound.size() / 4);
    for (std::size_t i = 0; i < head; ++i) sound[i] *= static_cast<double>(i) / head;
    for (std::size_t i = 0; i < tail; ++i) sound[sound.size() - 1 - i] *= static_cast<double>(i) / tail;
}

double loudness_of(waveform sound) {
    // Neither the ear nor a small loudspeaker makes much of what lies below.
    constexpr double deep_bass_hertz = 100;
    const std::size_t window = samples_in(0.1);
    filter(pass::high, deep_bass_hertz).run_over(sound);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i];
        if (i >= window) energy -= sound[i - window] * sound[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

}  // namespace

waveform render(const recipe& sound) {
    constexpr double inaudible_hertz = 30;
    waveform mix;
    for (const layer& strand : sound.layers) strand.mix_into(mix);
    if (sound.treated.drive > 0) overdrive(mix, sound.treated.drive);
    if (sound.treated.room > 0) add_room(mix, sound.treated.room);
    filter(pass::high, inaudible_hertz).run_over(mix);
    return mix;
}

std::vector<std::int16_t> finish(waveform sound, level wanted) {
    fade_ends(sound);
    const double gain = std::min(wanted.loudness / loudness_of(sound), wanted.ceiling / peak_of(sound));
    const double scale = gain * std::numeric_limits<std::int16_t>::max();
    std::vector<std::int16_t> samples(sound.size());
    std::ranges::transform(sound, samples.begin(), [scale](double sample) {
        return static_cast<std::int16_t>(scale * sample + std::copysign(0.5, sample));
    });
    return samples;
}

}  // namespace brackwind::synth
