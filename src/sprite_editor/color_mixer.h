// One colour, read and changed by its red, green and blue or by its hue, saturation and value.
#pragma once

#include "platform/base/color.h"

namespace brackwind {

enum class color_component { red, green, blue, hue, saturation, value };

// Every component runs from 0 to this; a hue of this much is a full turn.
inline constexpr int full_component = 255;

color color_from_hsv(int hue, int saturation, int value);

class color_mixer {
public:
    explicit color_mixer(color start) : color_editor_working_color_(start) {}

    color color_editor_working_color() const { return color_editor_working_color_; }
    int get(color_component component) const;

    void set(color_component component, int number);
    void set_hue_and_saturation(int hue, int saturation);
    // The component one higher (1) or lower (-1), within 0 and the full component. A dark or pale colour
    // has fewer hues and saturations than there are numbers, so a step may leave the colour as it was.
    void step(color_component component, int direction);

private:
    void set_hsv(int hue, int saturation, int value);

    color color_editor_working_color_;
    // Red lies at both ends of the hues. Whether it was reached from the upper one.
    bool upper_hues_ = false;
};

}  // namespace brackwind
