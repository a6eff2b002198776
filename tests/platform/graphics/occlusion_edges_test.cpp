// What lies behind a cover but shows a pixel past its edges, between two covers or in front of its depth is
// never hidden, however the cover's edges fall among the cells of the map.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cmath>
#include <vector>

#include "platform/graphics/occlusion.h"

namespace brackwind {
namespace {

constexpr int port_width = 96;
constexpr int port_height = 64;
constexpr int depth_bits = 24;

// A view that looks straight down the z axis, in which a unit across is a pixel of the port, from its
// bottom left, and z is the depth that the buffer keeps.
clip_transform pixel_view() {
    std::array<float, 16> values{};
    values[0] = 2.0f / port_width;
    values[5] = 2.0f / port_height;
    values[10] = 2;
    values[12] = values[13] = values[14] = -1;
    values[15] = 1;
    return clip_transform(values);
}

constexpr double wall_depth = 0.5;

// A rectangle of the port; as a wall, at a depth.
struct area {
    double left, right, bottom, top;
    double depth = wall_depth;
};

// A wall whose every edge lies a little past a cell's boundary, so that the cells along it are cut by only
// a few pixels; and what lies behind it wholly within the cells that it covers.
constexpr area wall{11.25, 44.75, 7.25, 36.75};
constexpr area within_wall{17, 38.5, 9, 34.5};
constexpr double behind = 0.6;
// One step of the depth buffer.
const double depth_step = std::ldexp(1.0, -depth_bits);

bounds3 box(const area& at, double nearest, double farthest = 0.9) {
    bounds3 made;
    made.take({static_cast<float>(at.left), static_cast<float>(at.bottom), static_cast<float>(nearest)});
    made.take({static_cast<float>(at.right), static_cast<float>(at.top), static_cast<float>(farthest)});
    return made;
}

occlusion_map map_of(const std::vector<area>& walls) {
    quad_list quads;
    for (const auto& [left, right, bottom, top, depth] : walls) {
        const auto corner = [&](double x, double y) {
            return point3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(depth)};
        };
        quads.add(corner(left, bottom), corner(right, bottom), corner(left, top), corner(right, top));
    }
    occlusion_map map;
    map.reset(port_width, port_height, depth_bits, 8);
    for (const cover& shape : find_covers(quads.vertices(), std::vector<bool>(quads.size(), true)))
        map.add(shape, pixel_view());
    return map;
}

struct hiding_case {
    std::string what;
    std::vector<area> walls;
    bounds3 shape;
    bool hidden;
};

void expect_hiding(const std::vector<hiding_case>& cases) {
    for (const auto& [what, walls, shape, hidden] : cases)
        EXPECT_EQ(map_of(walls).hides(shape, pixel_view()), hidden) << what;
}

TEST(occlusion_edges, what_reaches_past_a_side_of_a_cover_is_never_hidden) {
    std::vector<hiding_case> cases{{"within", {wall}, box(within_wall, behind), true}};
    for (const double past : {0.5, 1.0, 2.0}) {
        const struct {
            const char* side;
            area reaching;
        } sides[] = {
            {"right", {within_wall.left, wall.right + past, within_wall.bottom, within_wall.top}},
            {"left", {wall.left - past, within_wall.right, within_wall.bottom, within_wall.top}},
            {"top", {within_wall.left, within_wall.right, within_wall.bottom, wall.top + past}},
            {"bottom", {within_wall.left, within_wall.right, wall.bottom - past, within_wall.top}},
        };
        for (const auto& [side, reaching] : sides)
            cases.push_back(
                {fmt::format("{} px past its {}", past, side), {wall}, box(reaching, behind), false});
    }
    expect_hiding(cases);
}

TEST(occlusion_edges, a_cover_hides_nothing_through_a_slit_or_at_the_edge_of_the_port_that_it_leaves_open) {
    // A pixel's column, 39, between two walls; walls that stop a pixel short of the port's right and top.
    const area slit{39.2, 39.8, 16, 28};
    const area short_of_right{60, port_width - 1.25, 40, 62};
    const area short_of_top{60, 94, 40, port_height - 1.25};
    expect_hiding({
        {"behind a whole wall", {{11.25, 84.75, 7.25, 36.75}}, box(slit, behind), true},
        {"behind the slit", {{11.25, 39, 7.25, 36.75}, {40, 84.75, 7.25, 36.75}}, box(slit, behind), false},
        {"at the right", {short_of_right}, box({66, 100, 46, 58}, behind), false},
        {"at the top", {short_of_top}, box({66, 86, 46, 70}, behind), false},
    });
}

TEST(occlusion_edges, covers_that_meet_hide_together_what_lies_behind_their_seam_at_the_farthest_of_them) {
    // Walls side by side, meeting between two columns of pixel centres, or on one; and the first of them
    // nearer, so that what lies between the two depths is hidden only where the nearer one covers it.
    const area left_of_seam{11.25, 39.25, 7.25, 36.75};
    const area nearer_left_of_seam{11.25, 39.25, 7.25, 36.75, wall_depth - 0.2};
    // Of another height, so that the two are not one cover.
    const area right_of_seam{39.25, 84.75, 7.25, 38.75};
    const area behind_seam{20, 60, 12, 30};
    const double between = wall_depth - 0.1;
    expect_hiding({
        {"behind both", {left_of_seam, right_of_seam}, box(behind_seam, behind), true},
        {"behind both, one of them in two across a cell's lines",
         {{11.25, 39.25, 7.25, 21.25}, {12.25, 39.25, 21.25, 36.75}, right_of_seam},
         box(behind_seam, behind),
         true},
        {"behind the first alone", {left_of_seam}, box(behind_seam, behind), false},
        {"on a column of pixel centres",
         {{11.25, 39.5, 7.25, 36.75}, {39.5, 84.75, 7.25, 38.75}},
         box(behind_seam, behind),
         false},
        {"behind both at two depths", {nearer_left_of_seam, right_of_seam}, box(behind_seam, behind), true},
        {"between their depths", {nearer_left_of_seam, right_of_seam}, box(behind_seam, between), false},
        {"between their depths, beside the seam",
         {nearer_left_of_seam, right_of_seam},
         box({20, 30, 12, 30}, between),
         true},
    });
}

TEST(occlusion_edges, what_lies_within_the_rounding_of_a_covers_depth_is_never_hidden) {
    std::vector<hiding_case> cases{{"well behind", {wall}, box(within_wall, behind), true}};
    for (const int steps : {-1, 0, 1, 16})
        cases.push_back({fmt::format("{} steps behind", steps),
                         {wall},
                         box(within_wall, wall_depth + steps * depth_step),
                         false});
    expect_hiding(cases);
}

}  // namespace
}  // namespace brackwind
