// The room that an object takes in a run, as the 2D editor outlines it.
#pragma once

#include <optional>

#include "core/project/project_store.h"

namespace brackwind {

class painter;

// In editor pixels.
struct footprint {
    enum class shape { rectangle, circle };

    shape form;
    point half_size;
    color ink;

    friend bool operator==(const footprint&, const footprint&) = default;
};

// Nothing for a type whose preview tells its size already, or that has none.
std::optional<footprint> footprint_of(const object_record& object, const project_store& store);

void draw_footprint(painter& paint, const footprint& outline, point centre);

}  // namespace brackwind
