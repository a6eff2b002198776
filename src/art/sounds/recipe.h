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

// Three notes and an effect stay below full scale even when their peaks coincide.
inline constexpr level effect_level{.loudness = 0.125, .ceiling = 0.45};
inline constexpr level instrument_level{.loudness = 0.058, .ceiling = 0.18};
static_assert(3 * instrument_level.ceiling + effect_level.ceiling < 1);

waveform render(const recipe& sound);

// Brings the sound to its level, with both ends at rest.
std::vector<std::int16_t> finish(waveform sound, level wanted);

}  // namespace brackwind::synth
