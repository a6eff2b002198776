// What the buffer that a frame is drawn into holds when the frame begins, and how the frame is then shown.
// Screens draw straight into it; where it is known to keep the frame drawn before, the renderer draws only
// what changed.
#pragma once

struct SDL_Window;

namespace brackwind {

enum class display_kind { window, offscreen };

class window_buffer {
public:
    // With the window's context current.
    window_buffer(SDL_Window* window, display_kind kind);

    // How many frames ago the frame that the buffer now holds was drawn: 1 for the last one, 0 when that is
    // not known.
    int picture_age() const;
    // Shows the frame drawn last.
    void show() const;

private:
    enum class keeping {
        // In memory only: nothing is shown, and the buffer keeps what was drawn into it.
        offscreen,
        // Swapped; the platform tells how old the buffer that comes back is.
        tells_age,
        // Swapped; what comes back is unknown.
        unknown,
    };

    SDL_Window* window_;
    keeping keeping_ = keeping::unknown;
};

}  // namespace brackwind
