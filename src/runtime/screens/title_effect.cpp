/*
 * Advances a title's pose by one frame a call; an effect touches only its own part of the pose,
 * and the rest keeps its defaults.
 */
#include "runtime/screens/title_effect.h"

#include <algorithm>
#include <cmath>

namespace brackwind {
namespace {

constexpr double wave_speed = 0.1;  // radians a frame
constexpr double wave_height = 8;
constexpr int frames_per_tremor = 6;
constexpr int widest_tremor = 6;

}  // namespace

float title_animation::swing::advance() {
    value += speed;
    // Clamping before the turn keeps the value within its bounds. A swing may start on a bound:
    // ellay_ steps from 1.1 to 1.1025, is set back to 1.1 and shrinks from then on.
    if (value < low || value > high) {
        value = std::clamp(value, low, high);
        speed = -speed;
    }
    return static_cast<float>(value);
}

void title_animation::shake() {
    if (++shiftcount_ < frames_per_tremor) return;
    shiftcount_ = 0;
    pose_.offset = {static_cast<float>(tremor_.between(0, widest_tremor)),
                    static_cast<float>(tremor_.between(0, widest_tremor))};
}

void title_animation::advance() {
    switch (effect_) {
    case title_effect::NONE: break;
    case title_effect::FADE_IN_OUT: pose_.opacity = alpha_.advance(); break;
    case title_effect::WAVE:
        siny_ += wave_speed;
        pose_.offset.y = static_cast<float>(wave_height * std::sin(siny_));
        break;
    case title_effect::EARTHQUAKE: shake(); break;
    case title_effect::ELLASTIC: pose_.stretch = {ellax_.advance(), ellay_.advance()}; break;
    }
}

}  // namespace brackwind
