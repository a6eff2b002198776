#include "platform/graphics/occlusion.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace brackwind {
namespace {

constexpr int port_width = 960;
constexpr int port_height = 640;

// The eye at height 20 looks along +x, as a player does.
clip_transform player_view() {
    const glm::mat4 view = glm::perspectiveLH_NO(glm::radians(60.0f), 1.5f, 0.1f, 16000.0f) *
                           glm::lookAtLH(glm::vec3(0, 0, 20), glm::vec3(1, 0, 20), glm::vec3(0, 0, 1));
    std::array<float, 16> values{};
    std::copy_n(glm::value_ptr(view), values.size(), values.begin());
    return clip_transform(values);
}

bounds3 box(point3 low, point3 high) {
    bounds3 made;
    made.take(low);
    made.take(high);
    return made;
}

// Floors of side 32 at height 0, `across` by `along`, from (x, y).
quad_list floors(float x, float y, int across, int along) {
    quad_list quads;
    for (int row = 0; row < along; ++row) {
        for (int column = 0; column < across; ++column) {
            const float left = x + 32 * column;
            const float top = y + 32 * row;
            quads.add({left + 32, top, 0}, {left, top, 0}, {left + 32, top + 32, 0}, {left, top + 32, 0});
        }
    }
    return quads;
}

occlusion_map map_of(const std::vector<cover>& covers) {
    occlusion_map map;
    map.reset(port_width, port_height, 24, 8);
    for (const cover& shape : covers) map.add(shape, player_view());
    return map;
}

TEST(occlusion, a_wall_hides_only_what_lies_wholly_and_clearly_behind_it) {
    quad_list wall;
    wall.add({100, -50, 0}, {100, 50, 0}, {100, -50, 40}, {100, 50, 40});
    const occlusion_map map = map_of(find_covers(wall.vertices(), {true}));

    const struct {
        const char* what;
        bounds3 shape;
        bool hidden;
    } cases[] = {
        {"behind", box({150, -10, 0}, {200, 10, 20}), true},
        {"far behind and low", box({1000, -100, 0}, {1200, 100, 25}), true},
        {"rising above it", box({150, -10, 0}, {200, 10, 200}), false},
        {"reaching past its side", box({150, 20, 0}, {200, 80, 20}), false},
        {"before it", box({50, -10, 0}, {60, 10, 20}), false},
        {"touching it", box({100, -10, 0}, {110, 10, 20}), false},
        {"around the eye", box({-10, -10, 0}, {10, 10, 30}), false},
        {"behind the eye", box({-200, -10, 0}, {-150, 10, 20}), false},
    };
    for (const auto& [what, shape, hidden] : cases)
        EXPECT_EQ(map.hides(shape, player_view()), hidden) << what;
}

TEST(occlusion, floors_that_tile_a_rectangle_hide_what_lies_under_them_together) {
    const quad_list tiled = floors(40, -128, 16, 8);
    const std::vector<bool> opaque(tiled.size(), true);
    const std::vector<cover> joined = find_covers(tiled.vertices(), opaque);
    ASSERT_EQ(joined.size(), 1);

    // A cellar, seen through the floors; something just under them would lie within the rounding of cells
    // that far.
    const bounds3 under = box({200, -40, -60}, {400, 40, -40});
    EXPECT_TRUE(map_of(joined).hides(under, player_view()));
    // Each floor alone covers no cell on its seams.
    std::vector<cover> apart;
    for (std::size_t n = 0; n < tiled.size(); ++n) {
        std::vector<bool> one(tiled.size(), false);
        one[n] = true;
        apart.push_back(find_covers(tiled.vertices(), one).at(0));
    }
    EXPECT_FALSE(map_of(apart).hides(under, player_view()));

    // A floor whose tile lets the view through covers nothing.
    std::vector<bool> holed = opaque;
    holed[4 * 16 + 1] = false;
    EXPECT_FALSE(map_of(find_covers(tiled.vertices(), holed)).hides(under, player_view()));
}

TEST(occlusion, a_wide_floor_hides_the_ground_just_under_it_out_to_its_far_edge) {
    const quad_list tiled = floors(40, -128, 16, 8);
    const occlusion_map map = map_of(find_covers(tiled.vertices(), std::vector<bool>(tiled.size(), true)));

    // Near the horizon the rows of a cell lie far apart in depth, so only the floor as a whole can tell.
    const struct {
        const char* what;
        bounds3 shape;
        bool hidden;
    } cases[] = {
        {"just under it, far off", box({400, -40, -1}, {464, 24, -1}), true},
        {"just under it, near", box({60, -40, -1}, {124, 24, -1}), true},
        {"under it, reaching past its far edge", box({500, -40, -1}, {600, 24, -1}), false},
        {"under it, reaching past its side", box({400, 100, -1}, {464, 140, -1}), false},
        {"in it", box({400, -40, 0}, {464, 24, 0}), false},
        {"just above it", box({400, -40, 1}, {464, 24, 1}), false},
        {"under it, rising through it", box({400, -40, -1}, {464, 24, 2}), false},
    };
    for (const auto& [what, shape, hidden] : cases)
        EXPECT_EQ(map.hides(shape, player_view()), hidden) << what;
}

TEST(occlusion, rows_are_joined_only_where_their_seams_meet) {
    // Two floors side by side, and above them one as wide as both: a corner would lie in the middle of a
    // side.
    quad_list quads = floors(0, 0, 2, 1);
    quads.add({64, 32, 0}, {0, 32, 0}, {64, 64, 0}, {0, 64, 0});
    EXPECT_EQ(find_covers(quads.vertices(), std::vector<bool>(3, true)).size(), 2);

    const quad_list grid = floors(0, 0, 2, 2);
    EXPECT_EQ(find_covers(grid.vertices(), std::vector<bool>(4, true)).size(), 1);
}

}  // namespace
}  // namespace brackwind
