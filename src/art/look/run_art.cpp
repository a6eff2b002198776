/*
 * Paints the walking stick straight onto the view, and builds the torch as a black image whose
 * opacity grows with the distance from its middle.
 */
#include "art/look/run_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/table.h"

namespace brackwind {
namespace {

constexpr float stick_radius = 32;
constexpr float knob_radius = 14;

// In the run's space.
constexpr float beam_radii[] = {110, 160, 230};
constexpr int units_per_torch_pixel = 2;

// 1 up to `from`, 0 from `to` on, and without a visible edge between them.
float fading(float distance, float from, float to) {
    // `to` must be greater than `from`, or the division fails. The clamp keeps the curve flat
    // outside the two distances.
    const float share = std::clamp((to - distance) / (to - from), 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}

// A bright core within a dimmer halo. The distance counts in beam radii.
float torch_light(float distance) {
    return 0.55f * fading(distance, 0.3f, 0.68f) + 0.45f * fading(distance, 0.55f, 1);
}

}  // namespace

void draw_stick(painter& paint, point centre, float opacity) {
    const auto faded = paint.faded(opacity);
    paint.stroke_circle(centre, stick_radius, 2, white);
    paint.fill_circle(centre, knob_radius, white);
    for (const point way : {point{1, 0}, point{0, 1}, point{-1, 0}, point{0, -1}}) {
        const point base = centre + way * (knob_radius + 5);
        // Swapping x and y gives a right angle only because each way lies along an axis. The
        // arrowheads run from 19 to 25 units out, between the knob and the ring.
        const point side{way.y * 5, way.x * 5};
        paint.fill_polygon(std::array{base + side, base + way * 6, base - side}, white);
    }
}

texture make_torch_image(int size) {
    const float radius = nearest_row(beam_radii, size) / units_per_torch_pixel;
    image shade(static_cast<int>(run_space.w) / units_per_torch_pixel,
                static_cast<int>(run_space.h) / units_per_torch_pixel);
    for (int y = 0; y < shade.height(); ++y) {
        for (int x = 0; x < shade.width(); ++x) {
            // Pixel middles are measured from the middle of the image, so the beam is symmetrical
            // for even sizes too. At half the radius the light is about 0.70, so the black is
            // about 0.30 opaque.
            const float distance =
                std::hypot(x - (shade.width() - 1) / 2.0f, y - (shade.height() - 1) / 2.0f);
            shade.plot_color(x, y, black.faded(1 - torch_light(distance / radius)));
        }
    }
    return texture(std::move(shade), sampling::smooth);
}

}  // namespace brackwind
