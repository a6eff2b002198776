// The rules by which a model, its blocks and its collision box are changed.
#pragma once

#include "core/project/project_store.h"

namespace brackwind {

inline constexpr double least_block_size = 0;
inline constexpr double least_box_size = 1;

// Each is its angle from the direction in which the camera stands.
enum class view_direction { left = -90, down = 0, right = 90, up = 180 };

// One unit along the model's axis that comes nearest to `direction`, as a camera at `heading` sees a model
// that is turned by `rot`.
void move_block(block_shape& block, view_direction direction, double heading, double rot);

void rotate_model(model_shape& model);

// Makes the box the smallest one about the model's axis that covers its blocks as a level shows them.
void fit_collision_box(class_model& model);

// The copy comes last among the project's models.
class_model& duplicate_model(project_store& store, const class_model& source);

}  // namespace brackwind
