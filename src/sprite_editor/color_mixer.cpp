/*
 * Keeps one colour as red, green and blue and works out hue, saturation and value from it whenever
 * they are asked for. Changing one of those three reads the other two back, converts all three to
 * a new colour and stores it. Rounding can therefore shift the numbers a little, and a grey has no
 * hue to give back. One flag remembers what the stored colour can't: at which end of the hues a
 * red was reached.
 */
#include "sprite_editor/color_mixer.h"

#include <algorithm>
#include <cmath>

namespace brackwind {
namespace {

constexpr double sectors = 6;

int nearest(double number) {
    return static_cast<int>(std::lround(number));
}

int value_of(color c) {
    return std::max({c.r, c.g, c.b});
}

int chroma_of(color c) {
    return value_of(c) - std::min({c.r, c.g, c.b});
}

int saturation_of(color c) {
    // Black has a value of 0, which would be the divisor here.
    return value_of(c) == 0 ? 0 : nearest(1.0 * full_component * chroma_of(c) / value_of(c));
}

int hue_of(color c) {
    const double chroma = chroma_of(c);
    if (chroma == 0) return 0;
    // Places the hue in one of six sectors, starting at red. When blue exceeds green the
    // difference is negative, and adding 6 brings it to the upper end: (255, 0, 128) gives about
    // 5.5 and a hue of 234.
    const double sector = value_of(c) == c.r   ? (c.g - c.b) / chroma + (c.g < c.b ? sectors : 0)
                          : value_of(c) == c.g ? (c.b - c.r) / chroma + 2
                                               : (c.r - c.g) / chroma + 4;
    return nearest(sector * full_component / sectors);
}

}  // namespace

color color_from_hsv(int hue, int saturation, int value) {
    const double chroma = 1.0 * value * saturation / full_component;
    // Lowers the value by a share of the chroma that depends on the channel's sector. For hue 85
    // with the rest full, the sectors are 1, 5 and 3, which gives red 0, green 255 and blue 0.
    const auto channel = [&](double sectors_ahead) {
        const double sector = std::fmod(sectors_ahead + hue * sectors / full_component, sectors);
        return nearest(value - chroma * std::clamp(std::min(sector, 4 - sector), 0.0, 1.0));
    };
    return color::rgb(channel(5), channel(3), channel(1));
}

int color_mixer::get(color_component component) const {
    switch (component) {
    case color_component::red: return color_editor_working_color_.r;
    case color_component::green: return color_editor_working_color_.g;
    case color_component::blue: return color_editor_working_color_.b;
    case color_component::saturation: return saturation_of(color_editor_working_color_);
    case color_component::value: return value_of(color_editor_working_color_);
    case color_component::hue: break;
    }
    const int hue = hue_of(color_editor_working_color_);
    // Keeps a hue of 255 from reading back as 0, so that a step down from it leads to 254.
    return hue == 0 && upper_hues_ ? full_component : hue;
}

void color_mixer::set(color_component component, int number) {
    using enum color_component;
    const auto after = [&](color_component each) { return each == component ? number : get(each); };
    // Relies on the enum's order, with hue, saturation and value last. The other way builds a
    // fresh mixer, which also clears the flag for the upper hues.
    if (component >= hue) return set_hsv(after(hue), after(saturation), after(value));
    *this = color_mixer(color::rgb(after(red), after(green), after(blue)));
}

void color_mixer::set_hue_and_saturation(int hue, int saturation) {
    set_hsv(hue, saturation, get(color_component::value));
}

void color_mixer::set_hsv(int hue, int saturation, int value) {
    color_editor_working_color_ = color_from_hsv(hue, saturation, value);
    // Set after the colour, whose chroma it reads: a grey counts as hue 0 whatever hue was asked
    // for.
    upper_hues_ = hue > full_component / 2 && chroma_of(color_editor_working_color_) > 0;
}

void color_mixer::step(color_component component, int direction) {
    const int stepped = get(component) + direction;
    // A step past either end is ignored; hues don't wrap round.
    if (stepped >= 0 && stepped <= full_component) set(component, stepped);
}

}  // namespace brackwind
