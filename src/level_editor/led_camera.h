// The eye of a level run that has no player. Its place and heading outlast the run.
#pragma once

#include "core/state/editor_states.h"
#include "platform/stage/stage.h"
#include "runtime/build/level_view.h"

namespace brackwind {

class led_camera : public screen_object {
public:
    led_camera(brackwind::stage& stage, level_editor_state& state);

    viewpoint view() const;
    // For the touch controls. They go by a heading of their own, which the keys do not turn.
    void walk(double length);
    void turn(double degrees);

    void step() override;
    void draw(painter& paint) const override { draw_level_view(paint, stage(), view()); }
    void on_screen_end() override { state_.led_3d_mode = false; }

private:
    level_editor_state& state_;
    double direction_;
};

}  // namespace brackwind
