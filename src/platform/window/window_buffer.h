// What the buffer that a frame is drawn into holds when the frame begins, and how the frame is then shown.
// Screens draw straight into it; where it is known to keep the frame drawn before, the renderer draws only
// what changed.
#pragma once

#include <functional>
#include <span>

#include "platform/images/image.h"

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
    // Shows the frame drawn last, of which only `drawn` (from the top left) differs from the one shown
    // before; `height` is the buffer's.
    void show(std::span<const pixel_rect> drawn, int height) const;

private:
    enum class keeping {
        // In memory only: nothing is shown, and the buffer keeps what was drawn into it.
        offscreen,
        // The drawn parts are copied to the window, and the buffer stays as it was drawn.
        copies_parts,
        // Swapped; the platform tells how old the buffer that comes back is.
        tells_age,
        // Swapped; what comes back is unknown.
        unknown,
    };

    SDL_Window* window_;
    keeping keeping_ = keeping::unknown;
    // Copies a part, given from the bottom left as the platform counts, from the buffer to the window.
    std::function<void(pixel_rect)> copy_part_;
};

}  // namespace brackwind
