/*
 * Hands timers and pointer questions to the stage; `this` ties a timer to the object's life and
 * activity.
 */
#include "platform/stage/screen_object.h"

#include "platform/stage/stage.h"

namespace brackwind {

timer_id screen_object::after(int frames, action then) {
    return stage_.start_timer(frames, std::move(then), this);
}

bool screen_object::is_pressed() const {
    return stage_.pressed_object() == this;
}

point screen_object::pointer() const {
    return stage_.pointer();
}

}  // namespace brackwind
