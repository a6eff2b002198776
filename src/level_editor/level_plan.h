// A level seen from above while the 2D editor has it open: how its placed instances look, which of them a
// finger reaches, and which one it carries. Places are in editor pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/state/app_state.h"
#include "level_editor/plan_instances.h"
#include "platform/graphics/painter.h"

namespace brackwind {

class level_plan {
public:
    // Nothing is selected at first. Instances are added and removed only through the plan while it lives.
    level_plan(class_level& level, const app_state& app);

    class_level& level() const { return level_; }
    bool led_player_placed() const;
    // The instance of the current layer that is drawn on top at `place`.
    class_instance* get_led_top_instance(point place);

    // A new instance of the current object type, with the current tile, on the current layer. It is carried.
    void place(point at);
    // One more frame of a finger on `place`. A long press picks up what lies there.
    void hold(point place);
    bool is_carrying() const { return led_grabbed_.has_value(); }
    void carry_to(point place);
    void release();
    // Only those of the current layer.
    void delete_selected();

    // Once a frame, after the touches.
    void advance();
    // Brings forward the set-ups that are still due, so that the level can be saved.
    void settle();

    // All that shows in `window`.
    void draw(painter& paint, rect window) const;

private:
    void set_up(std::size_t position);
    void sort_by_depth();
    bool reaches(const class_instance& placed, point place) const;
    void pulse();
    // Everything that the drawing of `window` depends on, so that a frame in which none of it changed takes
    // the drawing of the frame before. They are written into `inputs_`, whose room serves every frame.
    std::span<const std::uint64_t> drawing_inputs(rect window) const;
    void draw_instances(painter& paint, rect window) const;

    class_level& level_;
    const app_state& app_;
    plan_instances instances_;
    std::vector<std::size_t> drawing_order_;  // leaves out the instances that have no object type
    std::uint64_t orders_made_ = 0;           // how often `drawing_order_` was sorted
    std::size_t set_ups_due_ = 0;             // instances whose `frames_to_set_up` still count down
    std::optional<std::size_t> led_grabbed_;
    // The grey that tints the instances of the current object type.
    int led_selected_color_rgb_ = 200;
    int led_selected_color_dir_ = -5;
    // A large level costs more to draw than to compare.
    mutable kept_drawing drawn_;
    mutable std::vector<std::uint64_t> inputs_;
};

}  // namespace brackwind
