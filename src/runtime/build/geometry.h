// The quads of all that a level shows: segments, model blocks, billboards and the ground.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/project/model.h"
#include "platform/base/geometry.h"
#include "platform/graphics/mesh.h"

namespace brackwind {

// The side of a floor, and the height of a wall and of a layer.
inline constexpr float segment_size = 32;
// Placed instances are stored in the level editor's pixels.
inline constexpr float editor_pixels_per_unit = 2;

// Far beyond any map, and near enough for single precision to tell a hundredth of a unit.
inline constexpr double world_reach = 100000;

// A stored length or place as the world takes it: one that lies absurdly far out is drawn in. The 2D editor
// takes every placed instance through it in every frame, so it is inline.
inline float level_units(double stored) {
    return std::isnan(stored) ? 0 : static_cast<float>(std::clamp(stored, -world_reach, world_reach));
}

// Where a placed instance stands in the level.
point3 build_position(const class_instance& placed);
// Its own tile, or the selection marker while it is selected.
int segment_tile(const class_instance& placed);

enum class segment_form { floor, wall, cube, column, box };

struct segment_shape {
    segment_form form = segment_form::floor;
    float height = 0;
    float half_size = 0;  // a column's radius
    point wall_end{};     // a wall runs from the opposite of this point to it
    int sides = 0;        // of a column
};

// Nothing for a class that is no static segment.
std::optional<segment_shape> segment_shape_of(object_class kind);

// Adds nothing for a class that is no static segment.
void add_segment(quad_list& quads, object_class kind, point3 place, int tile);
void add_ground(quad_list& quads, int tile);

// The tile stands upright, its left edge at `left` and its lower edge at `bottom`.
void add_upright(quad_list& quads, point left, point right, float bottom, float top, texture_area area);
// A square that stands on `foot` and runs along the direction `turn`.
void add_billboard(quad_list& quads, point3 foot, float half_width, double turn, int tile);

// The point (a, b) turned about the origin by `rot` degrees, clockwise as the map shows it.
double x_rot(double a, double b, double rot);
double y_rot(double a, double b, double rot);

// Four sides, top and bottom, turned by `rot` about the origin and then moved to `origin`.
void add_block(quad_list& quads, const block_shape& block, point3 origin = {}, double rot = 0);

enum class selected_blocks { own_tile, marker };

void render_model(quad_list& quads, point3 origin, const class_model& model,
                  selected_blocks selection = selected_blocks::own_tile);

}  // namespace brackwind
