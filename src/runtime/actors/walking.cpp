/*
 * Turns the player and sums up the step he is to take, from keys or from fingers, and leaves his
 * position for the caller to change. By touch the left half of the screen walks and the right half
 * looks around. The roles in self.touches carry a finger's anchor and last x from one frame to the
 * next.
 */
#include "runtime/actors/walking.h"

#include <utility>

#include "runtime/actors/weapons.h"
#include "runtime/build/directions.h"

namespace brackwind {
namespace {

constexpr double turn_per_frame = 3;
constexpr double turn_per_unit_dragged = 0.5;
constexpr float middle = run_space.w / 2;

// Each key with its direction, counted from the facing.
constexpr std::pair<int, double> walking_keys[] = {{'W', 0}, {'S', 180}, {'A', 90}, {'D', -90}};

void turn(player& self, double degrees) {
    self.direction = normal_direction(self.direction + degrees);
}

bool holds_weapon_key(const input_frame& input) {
    for (int slot = 0; slot < weapon_slot_count; ++slot) {
        if (input.key_held(weapon_key_code(slot))) return true;
    }
    return false;
}

// The anchor lies just below the first touch, so that a finger held still walks forward.
point push_stick(const player& self, touch_role& touch) {
    // Only the angle from the anchor counts: the step is move_speed long however far the finger
    // has moved.
    if (!std::exchange(touch.walking, true)) touch.anchor = touch.position + point{0, 1};
    return step_along(self.direction + direction_between(touch.anchor, touch.position) - 90, self.move_speed);
}

void look_around(player& self, touch_role& touch) {
    // The first frame of a touch only stores x, as there is nothing to compare it with. A drag
    // from 100 to 80 then turns by 20 * 0.5 = 10 degrees.
    if (std::exchange(touch.looking, true))
        turn(self, (touch.last_x - touch.position.x) * turn_per_unit_dragged);
    touch.last_x = touch.position.x;
}

}  // namespace

point walk_by_keys(player& self, const input_frame& input) {
    if (input.key_held(key::left)) turn(self, turn_per_frame);
    if (input.key_held(key::right)) turn(self, -turn_per_frame);
    point way;
    for (const auto& [code, direction] : walking_keys) {
        // Steps add up, so opposite keys cancel out.
        if (input.key_held(code)) way = way + step_along(self.direction + direction, self.move_speed);
    }
    return way;
}

point walk_by_touch(player& self, const input_frame& input) {
    point way;
    for (int number = 0; number < finger_count; ++number) {
        touch_role& touch = self.touches[number];
        if (!input.fingers[number].held || holds_weapon_key(input)) {
            // With the role cleared, the next contact sets a new anchor.
            touch = {};
            continue;
        }
        touch.position = input.fingers[number].position;
        if (touch.position.x < middle) way = way + push_stick(self, touch);
        if (touch.position.x > middle) look_around(self, touch);
    }
    return way;
}

}  // namespace brackwind
