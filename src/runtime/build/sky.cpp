/*
 * Makes the sky as a cylinder of 16 flat sides without lid or floor, and a 64 by 64 image that
 * runs from one colour to the other row by row.
 */
#include "runtime/build/sky.h"

#include "runtime/build/directions.h"
#include "runtime/build/geometry.h"

namespace brackwind {
namespace {

constexpr int sky_sides = 16;
constexpr float sky_radius = 512;
constexpr float sky_bottom = -64;
constexpr float sky_top = 400;
constexpr int sky_image_size = 64;

}  // namespace

mesh make_sky_model() {
    const auto share = [](int side) { return static_cast<float>(side) / sky_sides; };
    // Side 16 wraps to corner 0, so the ring closes on exactly the same point, while its texture
    // share stays 1 rather than falling back to 0.
    const auto corner = [&](int side) { return step_along(360 * share(side % sky_sides), sky_radius); };
    quad_list quads;
    for (int side = 0; side < sky_sides; ++side) {
        add_upright(quads, corner(side), corner(side + 1), sky_bottom, sky_top,
                    {share(side), 0, share(side + 1), 1});
    }
    return mesh(std::move(quads));
}

texture make_sky_texture(color top, color bottom) {
    image gradient(sky_image_size, sky_image_size);
    for (int row = 0; row < sky_image_size; ++row) {
        // Dividing by 63 instead of 64 brings the share to exactly 1 in the last row.
        gradient.fill({0, row, sky_image_size, 1},
                      top.mixed(bottom, static_cast<float>(row) / (sky_image_size - 1)));
    }
    return texture(std::move(gradient), sampling::smooth);
}

}  // namespace brackwind
