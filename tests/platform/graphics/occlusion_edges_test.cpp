// What lies behind a cover but shows a pixel past its edges, between two covers or in front of its depth is
// never hidden, however the cover's edges fall among the cells of the map.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/graphics/occlusion.h"

namespace brackwind {
namespace {

constexpr int port_width = 96;
constexpr int port_height = 64;
constexpr int depth_bits = 24;

// A view that looks straight down the z axis, in which a unit across is a pixel of the port, from its
// bottom left, and z is the depth that the buffer keeps.
clip_transform pixel_view(int width = port_width, int height = port_height) {
    std::array<float, 16> values{};
    values[0] = 2.0f / static_cast<float>(width);
    values[5] = 2.0f / static_cast<float>(height);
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

TEST(occlusion_edges, a_cell_that_covers_share_takes_the_farthest_of_their_depths) {
    // Walls one above the other that meet a quarter of the way up a row of cells, so that each cell of that
    // row holds the lower wall's line of pixels and the upper wall's three. The farther one leans a little,
    // so that it is not square to the view and goes into the map before the nearer one.
    const auto map_with_seam = [](double lower_depth, double upper_depth) {
        const auto corner = [](double x, double y, double depth) {
            return point3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(depth)};
        };
        const double lean = 0.01;
        const double lower_lean = lower_depth > upper_depth ? lean : 0;
        const double upper_lean = upper_depth > lower_depth ? lean : 0;
        quad_list quads;
        quads.add(corner(11.25, 7.25, lower_depth), corner(84.75, 7.25, lower_depth + lower_lean),
                  corner(11.25, 17.25, lower_depth), corner(84.75, 17.25, lower_depth + lower_lean));
        quads.add(corner(11.25, 17.25, upper_depth), corner(84.75, 17.25, upper_depth + upper_lean),
                  corner(11.25, 36.75, upper_depth), corner(84.75, 36.75, upper_depth + upper_lean));
        occlusion_map map;
        map.reset(port_width, port_height, depth_bits, 8);
        for (const cover& shape : find_covers(quads.vertices(), std::vector<bool>(quads.size(), true)))
            map.add(shape, pixel_view());
        return map;
    };
    // Within the seam's row of cells alone, over the upper wall's pixels there.
    const area on_seam{20, 60, 17.2, 18.8};
    const double nearer = wall_depth - 0.2;
    const double between = wall_depth - 0.1;
    const struct {
        const char* what;
        double lower, upper, depth;
        bool hidden;
    } cases[] = {
        {"behind both", nearer, wall_depth, behind, true},
        {"between their depths, the nearer below", nearer, wall_depth, between, false},
    };
    for (const auto& [what, lower, upper, depth, hidden] : cases)
        EXPECT_EQ(map_with_seam(lower, upper).hides(box(on_seam, depth), pixel_view()), hidden) << what;
}

TEST(occlusion_edges, a_leaning_cover_hides_only_what_lies_behind_its_farthest_depth_over_each_cell) {
    // Walls whose depth rises across the port, along x or along y; and something that stays in one cell
    // of the map, in front of the wall at the side of that cell towards which its depth rises.
    const auto leaning = [](bool along_x) {
        const auto corner = [&](double x, double y) {
            const double depth = 0.3 + 0.4 * (along_x ? x / port_width : y / port_height);
            return point3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(depth)};
        };
        quad_list quads;
        quads.add(corner(3.25, 5.25), corner(92.75, 5.25), corner(3.25, 58.75), corner(92.75, 58.75));
        occlusion_map map;
        map.reset(port_width, port_height, depth_bits, 8);
        for (const cover& shape : find_covers(quads.vertices(), {true})) map.add(shape, pixel_view());
        return map;
    };
    const struct {
        const char* what;
        bool along_x;
        bounds3 shape;
        bool hidden;
    } cases[] = {
        {"along x, well behind", true, box({41, 46, 20, 30}, 0.8), true},
        {"along x, in front at its farther pixels", true, box({41, 46, 20, 30}, 0.485), false},
        {"along y, well behind", false, box({20, 60, 21.1, 22.9}, 0.8), true},
        {"along y, in front at its farther pixels", false, box({20, 60, 21.1, 22.9}, 0.438), false},
    };
    for (const auto& [what, along_x, shape, hidden] : cases)
        EXPECT_EQ(leaning(along_x).hides(shape, pixel_view()), hidden) << what;
}

TEST(occlusion_edges, a_port_with_no_pixels_hides_nothing) {
    for (const auto& [width, height] :
         {std::pair{port_width, 0}, std::pair{0, port_height}, std::pair{0, 0}}) {
        occlusion_map map;
        map.reset(width, height, depth_bits, 8);
        quad_list quads;
        quads.add({-10, -10, 0.5f}, {200, -10, 0.5f}, {-10, 200, 0.5f}, {200, 200, 0.5f});
        map.add(find_covers(quads.vertices(), {true}).front(), pixel_view());
        EXPECT_FALSE(map.hides(box(within_wall, behind), pixel_view())) << width << " x " << height;
    }
}

TEST(occlusion_edges, covers_that_meet_in_the_narrower_last_cells_of_a_port_hide_together) {
    // 93 x 62: the last column of cells holds five columns of pixels, the last row two lines. Walls meet
    // within the last column, and within the last row, whose cells they hold only together with the pixels
    // that lie beyond the port.
    constexpr int width = 93;
    constexpr int height = 62;
    const clip_transform view = pixel_view(width, height);
    const auto map_of_two = [&](const area& first, const area& second) {
        quad_list quads;
        for (const area& one : {first, second}) {
            const auto corner = [&](double x, double y) {
                return point3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(one.depth)};
            };
            quads.add(corner(one.left, one.bottom), corner(one.right, one.bottom), corner(one.left, one.top),
                      corner(one.right, one.top));
        }
        occlusion_map map;
        map.reset(width, height, depth_bits, 8);
        for (const cover& shape : find_covers(quads.vertices(), std::vector<bool>(quads.size(), true)))
            map.add(shape, view);
        return map;
    };
    // Of other heights or breadths, so that the two are not one cover.
    const area left_part{40, 90.25, 10, 70};
    const area right_part{90.25, 100, 8, 70};
    const area lower_part{10, 100, 30, 61};
    const area upper_part{8, 100, 61, 70};
    const bounds3 last_column = box({70, 100, 20, 50}, behind);
    const bounds3 last_row = box({20, 80, 40, 70}, behind);
    EXPECT_TRUE(map_of_two(left_part, right_part).hides(last_column, view));
    EXPECT_TRUE(map_of_two(lower_part, upper_part).hides(last_row, view));
    // Where the second stops short of the port's last pixel, what lies behind shows there.
    EXPECT_FALSE(map_of_two(left_part, {80, 92.25, 8, 70}).hides(last_column, view));
    EXPECT_FALSE(map_of_two(lower_part, {8, 100, 56, 61.25}).hides(last_row, view));
}

}  // namespace
}  // namespace brackwind
