// Movements of a finger that take many frames, made of the driver's single steps.
#pragma once

#include "drive/driver.h"

namespace brackwind::gesture {

// Presses at `from`, moves to `to` in `frames` even steps, and lets go.
void drag(driver& app, point from, point to, int frames = 8);

// Drags the screen's list until the object lies well within the screen, and gives its bounds there.
rect scroll_to(driver& app, std::string_view name, int number);

// Scrolls to the object and taps it halfway down: at `x`, or else in its middle.
void pick(driver& app, std::string_view name, int number, std::optional<float> x = std::nullopt);

}  // namespace brackwind::gesture
