// Culling leaves alone what shows only a pixel's breadth inside an edge of the view, or just within its near
// and far depths, whether it is part of a mesh or gathered anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/scene.h"
#include "platform/window/display.h"

namespace brackwind {
namespace {

constexpr color red{255, 0, 0};
constexpr color blue{0, 0, 255};

// How far a quad at the side of the view reaches into it: past the centres of the outermost pixels, and by
// less than a pixel.
constexpr double reach_in = 0.55;
constexpr double reach_out = 6;
constexpr double along_edge = 20;

// A quad square to the view's axis at `distance`, from `left` to `right` and `bottom` to `top` in pixels
// from the centre of the picture.
quad_list facing_quad(double distance, double left, double right, double bottom, double top) {
    const camera view;
    const double pixel = distance * std::tan(view.field_of_view * std::numbers::pi / 360) / 320;
    const auto at = [&](double across, double up) {
        return point3{static_cast<float>(distance), static_cast<float>(across * pixel),
                      static_cast<float>(up * pixel)};
    };
    quad_list quad;
    quad.add(at(left, bottom), at(right, bottom), at(left, top), at(right, top));
    return quad;
}

struct view_edges : testing::Test {
    image shot(const quad_list& quads, bool as_mesh, bool cull) {
        display screen(services, display_kind::offscreen, 960, 640);
        screen.draw([&](painter& paint) {
            paint.clear(blue);
            scene view(paint, design_space, {.target = {1, 0, 0}});
            const texture plain(image(1, 1, red));
            as_mesh ? view.draw(mesh(quads), plain, {.cull = cull}) : view.draw(quads, plain, {.cull = cull});
        });
        return screen.read_pixels();
    }

    device services{{}, random_generator(1), audio_output::none};
};

TEST_F(view_edges, what_shows_just_inside_an_edge_of_the_view_is_drawn_with_culling_as_without) {
    constexpr double side = 100;
    constexpr double half_width = 480;
    constexpr double half_height = 320;
    const struct {
        const char* edge;
        quad_list quad;
    } cases[] = {
        {"one side",
         facing_quad(side, half_width - reach_in, half_width + reach_out, -along_edge, along_edge)},
        {"the other side",
         facing_quad(side, -half_width - reach_out, -half_width + reach_in, -along_edge, along_edge)},
        {"top", facing_quad(side, -along_edge, along_edge, half_height - reach_in, half_height + reach_out)},
        {"bottom",
         facing_quad(side, -along_edge, along_edge, -half_height - reach_out, -half_height + reach_in)},
        // Just beyond the near plane, and just within the far one by as much as the rounding of the depth
        // leaves room for.
        {"near", facing_quad(0.1001, -40, 40, -40, 40)},
        {"far", facing_quad(15600, -10, 10, -10, 10)},
    };
    for (const auto& [edge, quad] : cases) {
        for (const bool as_mesh : {true, false}) {
            const image whole = shot(quad, as_mesh, false);
            EXPECT_GT(std::ranges::count(whole.pixels(), red), 0) << edge << (as_mesh ? " in a mesh" : "");
            EXPECT_TRUE(std::ranges::equal(shot(quad, as_mesh, true).pixels(), whole.pixels()))
                << edge << (as_mesh ? " in a mesh" : " gathered");
        }
    }
}

}  // namespace
}  // namespace brackwind
