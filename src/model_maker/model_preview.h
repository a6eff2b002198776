// The editor's 3D view of the model, with the floor grid and the collision box. A drag on it moves the
// camera.
#pragma once

#include <optional>

#include "core/state/app_state.h"
#include "platform/graphics/scene.h"
#include "platform/stage/stage.h"

namespace brackwind {

class model_preview : public screen_object {
public:
    // Empty until it is first rebuilt.
    model_preview(brackwind::stage& stage, app_state& app, const class_model& model);

    void rebuild();

    void on_hold_anywhere() override;
    void on_release_anywhere() override { previous_pointer_.reset(); }
    void draw(painter& paint) const override;

private:
    void draw_scene(painter& paint) const;

    app_state& app_;
    const class_model& model_;
    mesh blocks_;
    mesh grid_;
    texture grid_texture_;
    texture box_texture_;
    std::optional<point> previous_pointer_;
};

}  // namespace brackwind
