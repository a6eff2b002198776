// The preview's camera, which circles the model's vertical axis.
#pragma once

#include "core/state/editor_states.h"
#include "platform/graphics/scene.h"

namespace brackwind {

// By the finger's movement: sideways it circles, downward it rises.
void drag_camera(model_maker_state& state, point movement);

enum class zoom { in = -1, out = 1 };
// One frame's worth.
void zoom_camera(model_maker_state& state, zoom way);

// It looks at the axis: at half the height of the selected block, or at the floor when that is null.
camera preview_camera(const model_maker_state& state, const block_shape* selected);

}  // namespace brackwind
