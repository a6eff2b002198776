// A whole sound as its settings, and the way from there to finished samples.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "art/sounds/layer.h"

namespace brackwind::synth {

struct treatment {
    double drive = 0;   // squeezes the peaks, which adds weight and grit: 1 is gentle, 5 is fierce
    double muffle = 0;  // if set, the hertz above which the sound is dulled, as by flesh or earth
    double room = 0;    // how much of the sound the walls throw back, 0 to 1
};

struct recipe {
    std::string_view description;
    treatment treated;
    std::vector<layer> layers;
};

// Levels as fractions of full scale.
struct level {
    double loudness;  // the root mean square of the loudest tenth of a second, weighted as the ear hears
    double ceiling;   // no sample passes it, even if the sound then stays quieter
};

// The loudest effect; each of the others is set some dB below it (effects.cpp). The mixer places a
// sound at the listener 4.5 dB below its samples, so that a crowd of shots, explosions and music stays
// below the output's limiter (docs/sounds.md).
inline constexpr level loudest_effect{.loudness = 0.3, .ceiling = 0.9};
inline constexpr level instrument_level{.loudness = 0.09, .ceiling = 0.28};

// With a `stretch` above 1 the sound lasts that many times as long at the same pitches, so that played
// that much faster it is the same sound, higher: how an instrument makes its notes. `rate` is the number
// of samples in a second.
waveform render(const recipe& sound, double stretch = 1, double rate = samples_a_second);

// Brings the sound to its level, with both ends at rest. `stretch` and `rate` are those it was rendered with.
std::vector<std::int16_t> finish(waveform sound, level wanted, double stretch = 1,
                                 double rate = samples_a_second);

}  // namespace brackwind::synth
