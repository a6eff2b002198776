// What the buffer that a frame is drawn into holds when the frame begins, and how the frame is then shown.
// Screens draw straight into it; where it is known to keep the frame drawn before, the renderer draws only
// what changed.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/images/image.h"

struct SDL_Window;

namespace brackwind {

enum class display_kind { window, offscreen };

// Shows frames by copying only their drawn parts from a buffer that keeps its content, where the window can
// do that, and by swapping whenever the copy could be wrong. The platform's idea of the buffer's size is
// renewed only by a swap, so after the window's size changes two frames are swapped, drawn whole, before
// parts are copied again: copying with a size that the platform does not yet hold would reach outside its
// buffer. A copy that the platform refuses is shown by a swap instead, and after a few refusals the window
// is only swapped.
class part_showing {
public:
    // Copies the parts, from the bottom left as the platform counts, to the window; false when the platform
    // refused any.
    using copier = std::function<bool(std::span<const pixel_rect>)>;

    part_showing(copier copy, std::function<void()> swap);

    // Whether parts are still copied, or the window has fallen back on swapping for good.
    bool copies() const { return copying_; }
    // How many frames ago the frame in the buffer was drawn, for a frame of this size: 1, or 0 when it must
    // be drawn whole.
    int picture_age(int width, int height);
    // Shows the frame drawn last, of which only `drawn` (from the top left) differs from the one shown.
    void show(std::span<const pixel_rect> drawn, int width, int height);

private:
    static constexpr int swaps_after_change = 2;
    static constexpr int refusals_allowed = 3;

    void swap();

    copier copy_;
    std::function<void()> swap_;
    bool copying_ = true;
    int width_ = -1;
    int height_ = -1;
    int swaps_left_ = swaps_after_change;
    int refusals_ = 0;
};

class window_buffer {
public:
    // With the window's context current.
    window_buffer(SDL_Window* window, display_kind kind);

    // How many frames ago the frame that the buffer now holds was drawn, for a frame of this size: 1 for the
    // last one, 0 when that is not known.
    int picture_age(int width, int height);
    // Shows the frame drawn last, of which only `drawn` (from the top left) differs from the one shown
    // before; `width` and `height` are the buffer's.
    void show(std::span<const pixel_rect> drawn, int width, int height);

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
    std::optional<part_showing> parts_;
};

}  // namespace brackwind
