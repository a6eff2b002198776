// Fingers and keys: events as they come in, and what they amount to in one frame.
#pragma once

#include <array>
#include <bitset>
#include <deque>

#include "platform/base/geometry.h"

namespace brackwind {

// Letters have the codes of their capitals.
namespace key {
inline constexpr int shift = 16;
inline constexpr int control = 17;
inline constexpr int back = 27;
inline constexpr int space = 32;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int keypad_0 = 96;
inline constexpr int count = 256;
}  // namespace key

inline constexpr int finger_count = 2;

// A press that ends within the frame in which it began is pressed, held and released at once.
struct finger {
    point position;  // stays where the last press ended
    bool pressed = false;
    bool held = false;
    bool released = false;
};

struct input_frame {
    std::array<finger, finger_count> fingers;
    std::bitset<key::count> keys_pressed;
    std::bitset<key::count> keys_held;

    const finger& pointer() const { return fingers[0]; }
    bool key_pressed(int code) const { return keys_pressed.test(code); }
    bool key_held(int code) const { return keys_held.test(code); }
};

// Positions are in the design space.
class input_queue {
public:
    void finger_down(int number, point position) { events_.push_back({kind::finger_down, number, position}); }
    void finger_move(int number, point position) { events_.push_back({kind::finger_move, number, position}); }
    void finger_up(int number) { events_.push_back({kind::finger_up, number}); }
    void key_down(int code) { events_.push_back({kind::key_down, code}); }
    void key_up(int code) { events_.push_back({kind::key_up, code}); }

    // Takes the events that one frame can tell apart; the rest wait for the next.
    input_frame next_frame();

private:
    enum class kind { finger_down, finger_move, finger_up, key_down, key_up };
    struct event {
        kind what;
        int number;
        point position;
    };
    bool apply(const event& next, input_frame& frame);

    std::deque<event> events_;
    input_frame standing_;  // what is down after the events taken so far
};

}  // namespace brackwind
