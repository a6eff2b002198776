#include "platform/window/frame_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/window/event_pump.h"

namespace brackwind {

void run_frame_loop(device& services, display& shown, const std::function<bool()>& run_frame,
                    const std::function<void(painter&)>& draw) {
    using clock = std::chrono::steady_clock;
    constexpr auto frame_time = std::chrono::nanoseconds(std::chrono::seconds(1)) / frames_per_second;
    // Slow drawing is made up for by undrawn frames, but the time of a long stall is let go.
    constexpr auto most_made_up = 6 * frame_time;

    SDL_SetWindowMinimumSize(shown.window(), static_cast<int>(run_space.w), static_cast<int>(run_space.h));
    SDL_GL_SetSwapInterval(1);
    services.system.browser = [](const std::string& address) { SDL_OpenURL(address.c_str()); };
    if (float density = 0; SDL_GetDisplayDPI(0, nullptr, &density, nullptr) == 0 && density > 0) {
        services.system.pixels_per_inch = density;
    }

    event_pump events(services, shown);
    for (auto due = clock::now(); events.pump(); std::this_thread::sleep_until(due)) {
        const auto now = clock::now();
        due = std::max(due, now - most_made_up);
        for (; due <= now; due += frame_time) {
            if (!run_frame()) return;
        }
        // A frame that would show the picture on show is neither drawn nor presented; one in which little
        // changed is drawn and presented only there.
        if (!shown.is_hidden() && shown.draw(draw)) shown.present();
    }
}

}  // namespace brackwind
