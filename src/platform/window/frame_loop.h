// Runs a program in a real window, at the game's own frame rate whatever the display's.
#pragma once

#include <functional>

#include "platform/window/display.h"

namespace brackwind {

// Returns when the window is closed, the process is asked to end, or `run_frame` gives false.
void run_frame_loop(device& services, display& shown, const std::function<bool()>& run_frame,
                    const std::function<void(painter&)>& draw);

}  // namespace brackwind
