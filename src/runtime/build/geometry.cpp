/*
 * Turns what a level holds into textured quads: static segments, model blocks, upright billboards
 * and the ground. For a segment, the class number picks a row of one shape table, and the form in
 * that row decides which quads are added. Upright faces all go through add_upright and flat ones
 * through add_flat, which fixes the corner order of a quad as lower left, lower right, upper left,
 * upper right. No state is kept here: each call appends to the list that it is given.
 */
#include "runtime/build/geometry.h"

#include <algorithm>

#include "platform/base/table.h"
#include "runtime/build/directions.h"

namespace brackwind {
namespace {

constexpr float half_segment = segment_size / 2;
constexpr float box_height = 16;
constexpr int ground_reach = 2048;
// Just under height 0, so that a floor placed there does not share a plane with the ground and
// flicker against it.
constexpr float ground_height = -1;

// The end counts from the centre and is mirrored for the other end: (16, -16) gives a diagonal
// from (-16, 16) to (16, -16), about 45 units long, where a straight wall has 32.
constexpr segment_shape wall(float end_x, float end_y) {
    return {segment_form::wall, segment_size, half_segment, {end_x, end_y}};
}
// The half size narrows the footprint only. The height stays that of a wall, so cube(4) is a post
// of 8 by 8 by 32.
constexpr segment_shape cube(float half_size) {
    return {segment_form::cube, segment_size, half_size};
}
constexpr segment_shape column(float radius, int sides) {
    return {segment_form::column, segment_size, radius, {}, sides};
}
constexpr segment_shape box(float half_size) {
    return {segment_form::box, box_height, half_size};
}

// In the order of the class numbers, from the floor on.
constexpr segment_shape segment_shapes[] = {
    {segment_form::floor, 0, half_segment},
    wall(16, 0),
    wall(16, -16),
    wall(0, 16),
    wall(16, 16),
    cube(16),
    cube(8),
    cube(4),
    column(16, 12),
    column(8, 12),
    column(4, 8),
    box(16),
    box(8),
    box(4),
};

point3 at_height(point place, float z) {
    return {place.x, place.y, z};
}

// The corners of a block's footprint, named as the map shows them before any turn.
struct footprint {
    point north_west, north_east, south_west, south_east;
};

// On the map y grows downwards, so north is the side with the smaller y.
footprint square_around(point centre, float half) {
    return {centre + point{-half, -half}, centre + point{half, -half}, centre + point{-half, half},
            centre + point{half, half}};
}

void add_flat(quad_list& quads, point c1, point c2, point c3, point c4, float z, texture_area area) {
    quads.add(at_height(c1, z), at_height(c2, z), at_height(c3, z), at_height(c4, z), area);
}

// Faces up like the top of a closed block, but with the tile turned by half a turn: its lower edge
// lies along the north side. Swapping only the left and right corners would make it face down.
void add_floor(quad_list& quads, point centre, float z, texture_area area) {
    const footprint at = square_around(centre, half_segment);
    add_flat(quads, at.north_east, at.north_west, at.south_east, at.south_west, z, area);
}

// Each side runs from left to right as seen from outside the block, so all four have the same
// winding and culling treats them alike. Top and bottom stay open.
void add_sides(quad_list& quads, const footprint& at, float bottom, float top, texture_area area) {
    add_upright(quads, at.south_west, at.south_east, bottom, top, area);
    add_upright(quads, at.north_east, at.north_west, bottom, top, area);
    add_upright(quads, at.south_east, at.north_east, bottom, top, area);
    add_upright(quads, at.north_west, at.south_west, bottom, top, area);
}

void add_closed_block(quad_list& quads, const footprint& at, float bottom, float top, texture_area area) {
    add_sides(quads, at, bottom, top, area);
    add_flat(quads, at.south_west, at.south_east, at.north_west, at.north_east, top, area);
    // Left and right are swapped against the top, which makes this face look downwards.
    add_flat(quads, at.south_east, at.south_west, at.north_east, at.north_west, bottom, area);
}

// The tile is wrapped once around the column: with 12 sides each face spans 30 degrees and a
// twelfth of the tile's width. The corners go round in the direction that keeps the faces' winding
// equal to that of add_sides.
void add_column(quad_list& quads, const segment_shape& shape, point centre, float bottom, texture_area area) {
    const auto corner = [&](int k) {
        // The remainder brings the last face back to corner 0 itself, so rounding at 360 degrees
        // cannot leave a gap.
        return centre + step_along(360.0 * (k % shape.sides) / shape.sides, shape.half_size);
    };
    const auto u_at = [&](int k) { return area.left + (area.right - area.left) * k / shape.sides; };
    for (int k = 0; k < shape.sides; ++k) {
        add_upright(quads, corner(k), corner(k + 1), bottom, bottom + shape.height,
                    {u_at(k), area.top, u_at(k + 1), area.bottom});
    }
}

}  // namespace

// Rounds down, also below zero: pixel 33 becomes 16 and pixel -1 becomes -1. The height is already
// in world units and is not divided.
point3 build_position(const class_instance& placed) {
    return {level_units(std::floor(placed.x / editor_pixels_per_unit)),
            level_units(std::floor(placed.y / editor_pixels_per_unit)), level_units(placed.z)};
}

int segment_tile(const class_instance& placed) {
    return placed.selected ? marker_tile : placed.sprite;
}

std::optional<segment_shape> segment_shape_of(object_class kind) {
    // The distance from the floor's class number is the row, so the table and the enumeration must
    // keep the same order. A new shape belongs at the same place in both.
    const int row = static_cast<int>(kind) - static_cast<int>(object_class::class_fps_floor);
    const segment_shape* const shape = find_row(segment_shapes, row);
    return shape ? std::optional(*shape) : std::nullopt;
}

void add_segment(quad_list& quads, object_class kind, point3 place, int tile) {
    const auto shape = segment_shape_of(kind);
    if (!shape) return;
    const point centre{place.x, place.y};
    const float top = place.z + shape->height;
    const texture_area area = tile_texture_area(tile);
    switch (shape->form) {
    case segment_form::floor: return add_floor(quads, centre, place.z, area);
    case segment_form::wall:
        return add_upright(quads, centre - shape->wall_end, centre + shape->wall_end, place.z, top, area);
    case segment_form::cube:
        return add_sides(quads, square_around(centre, shape->half_size), place.z, top, area);
    case segment_form::column: return add_column(quads, *shape, centre, place.z, area);
    case segment_form::box:
        return add_closed_block(quads, square_around(centre, shape->half_size), place.z, top, area);
    }
}

void add_ground(quad_list& quads, int tile) {
    constexpr int pitch = static_cast<int>(segment_size);
    // 2 * 2048 / 32 gives 128 floors a side, 16384 in all, which are reserved at once. This count
    // must agree with the loops below.
    constexpr std::size_t per_side = 2 * ground_reach / pitch;
    const texture_area area = tile_texture_area(tile);
    quads.reserve(quads.size() + per_side * per_side);
    for (int y = -ground_reach; y < ground_reach; y += pitch) {
        for (int x = -ground_reach; x < ground_reach; x += pitch) {
            add_floor(quads, {static_cast<float>(x), static_cast<float>(y)}, ground_height, area);
        }
    }
}

void add_upright(quad_list& quads, point left, point right, float bottom, float top, texture_area area) {
    quads.add(at_height(left, bottom), at_height(right, bottom), at_height(left, top), at_height(right, top),
              area);
}

// As high as it is wide. With a half width of 16 and a turn of 90 the left edge lies 16 further
// along +y and the right edge 16 along -y.
void add_billboard(quad_list& quads, point3 foot, float half_width, double turn, int tile) {
    const point centre{foot.x, foot.y};
    const point half = step_along(turn, half_width);
    add_upright(quads, centre - half, centre + half, foot.z, foot.z + 2 * half_width,
                tile_texture_area(tile));
}

// A positive angle turns +x towards +y, the opposite sense to step_along, so angles of the two
// kinds cannot be exchanged without a change of sign.
double x_rot(double a, double b, double rot) {
    return a * std::cos(rot * radians_per_degree) - b * std::sin(rot * radians_per_degree);
}

double y_rot(double a, double b, double rot) {
    return a * std::sin(rot * radians_per_degree) + b * std::cos(rot * radians_per_degree);
}

void add_block(quad_list& quads, const block_shape& block, point3 origin, double rot) {
    const auto corner = [&](double side_x, double side_y) {
        // The block's own centre is added before the turn, so the block swings about the model's
        // origin and not about itself. With cx 10, cw 4, cy 0, cl 2 and a turn of 90, the corner
        // (1, 1) goes from (12, 1) to (-1, 12).
        const double a = block.cx + side_x * block.cw / 2;
        const double b = block.cy + side_y * block.cl / 2;
        return point{level_units(origin.x + x_rot(a, b, rot)), level_units(origin.y + y_rot(a, b, rot))};
    };
    add_closed_block(quads, {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)},
                     level_units(origin.z + block.cz), level_units(origin.z + block.cz + block.ch),
                     tile_texture_area(block.ct));
}

void render_model(quad_list& quads, point3 origin, const class_model& model, selected_blocks selection) {
    for (const auto& component : model.components) {
        // Works on a copy, so that the marker tile never gets into the model itself.
        block_shape block = *component;
        if (component->selected && selection == selected_blocks::marker) block.ct = marker_tile;
        add_block(quads, block, origin, model.rot);
    }
}

}  // namespace brackwind
