/*
 * Folds queued events into a frame, in order, until one would overwrite something the frame must
 * still show. The standing state carries held keys, held fingers and positions from frame to
 * frame, while presses and releases are marked in the frame alone.
 */
#include "platform/input/input.h"

namespace brackwind {

input_frame input_queue::next_frame() {
    input_frame frame = standing_;
    while (!events_.empty() && apply(events_.front(), frame)) events_.pop_front();
    return frame;
}

// False when the event would hide one that this frame already holds.
bool input_queue::apply(const event& next, input_frame& frame) {
    if (next.what == kind::key_down || next.what == kind::key_up) {
        const bool down = next.what == kind::key_down;
        if (down == standing_.keys_held[next.number]) return true;
        if (down && frame.keys_pressed[next.number]) return false;
        standing_.keys_held[next.number] = down;
        if (down) frame.keys_pressed[next.number] = true;
        // A key pressed and let go within one frame still reads as held in it; the standing state
        // already has it up.
        frame.keys_held[next.number] = frame.keys_pressed[next.number];
        return true;
    }

    finger& standing = standing_.fingers[next.number];
    finger& seen = frame.fingers[next.number];
    if (next.what == kind::finger_up) {
        if (!standing.held) return true;
        standing.held = false;
        seen.held = seen.pressed;
        seen.released = true;
        return true;
    }
    // A press keeps its own position, so a later move to another place waits for the next frame.
    if (seen.released || (seen.pressed && next.position != seen.position)) return false;
    seen.position = standing.position = next.position;
    if (next.what == kind::finger_down && !standing.held) standing.held = seen.held = seen.pressed = true;
    return true;
}

}  // namespace brackwind
