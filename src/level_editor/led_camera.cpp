/*
 * Moves an eye through the level by touch or keys and keeps its place in the editor state.
 */
#include "level_editor/led_camera.h"

#include "core/ui/depths.h"
#include "runtime/build/directions.h"

namespace brackwind {

led_camera::led_camera(brackwind::stage& stage, level_editor_state& state)
    : screen_object(stage, "led_camera", {}, depth_of::backdrop),
      state_(state),
      direction_(state.led_camera_direction) {
    state.led_3d_mode = true;
}

viewpoint led_camera::view() const {
    return {{static_cast<float>(state_.led_camera_x), static_cast<float>(state_.led_camera_y), eye_height},
            state_.led_camera_direction};
}

void led_camera::walk(double length) {
    const point way = step_along(direction_, length);
    state_.led_camera_x += way.x;
    state_.led_camera_y += way.y;
}

void led_camera::turn(double degrees) {
    // Replaces whatever the keys have added to the shown heading. From 90, keys may turn the view
    // to 100, yet walk still goes along 90, and turn(1) then shows 91.
    direction_ += degrees;
    state_.led_camera_direction = direction_;
}

// The arrow keys move along the level's axes, whatever the heading.
void led_camera::step() {
    constexpr int key_step = 2;
    // Two opposite keys held together cancel out.
    const auto pull = [&input = stage().input()](int more, int less) {
        return (input.key_held(more) ? key_step : 0) - (input.key_held(less) ? key_step : 0);
    };
    state_.led_camera_direction += pull('A', 'D');
    state_.led_camera_x += pull(key::up, key::down);
    state_.led_camera_y += pull(key::left, key::right);
}

}  // namespace brackwind
