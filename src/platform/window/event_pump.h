// Turns what happens to the window into the device's input.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/window/display.h"

union SDL_Event;

namespace brackwind {

class event_pump {
public:
    event_pump(device& services, display& shown) : device_(services), display_(shown) {}

    // False once the window was closed or the process was asked to end.
    bool pump();

private:
    void take_mouse(const SDL_Event& event);
    void take_touch(const SDL_Event& event);
    void take_key(const SDL_Event& event);
    void take_dialog_key(const SDL_Event& event, dialog& open);

    device& device_;
    display& display_;
    std::array<std::optional<std::int64_t>, finger_count> touches_;
};

}  // namespace brackwind
