// The one mesh of all that never changes during a run.
#pragma once

#include "core/project/project_store.h"
#include "platform/graphics/mesh.h"

namespace brackwind {

// The 3D edit mode builds the static segments only.
enum class build_scope { static_segments, everything };

// The model that a 3D MODEL type names; null for any other type, and when the project has no such model.
const class_model* model_of(const object_record& type, const project_store& store);

// The segments and baked models in the order of their instances, and then the ground.
mesh make_level_model(const class_level& level, const project_store& store, build_scope scope);

}  // namespace brackwind
