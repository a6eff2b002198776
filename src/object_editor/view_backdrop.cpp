/*
 * Paints a horizon at half height with a sky above it and a ground below, whose seams run in
 * perspective towards the centre of the design space.
 */
#include "object_editor/view_backdrop.h"

#include "core/ui/depths.h"
#include "core/ui/picture.h"

namespace brackwind {
namespace {

// Tones against which both dark and light things can be seen.
constexpr color zenith = color::hex(0x2c3050);
constexpr color haze = color::hex(0x566080);
constexpr color far_ground = color::hex(0x3c4458);
constexpr color near_ground = color::hex(0x2c3242);

void draw_view(painter& paint) {
    const auto space = paint.in_space(design_space);
    const point eye = design_space.centre();
    paint.fill_gradient({0, 0, design_space.w, eye.y}, zenith, haze);
    paint.fill_gradient({0, eye.y, design_space.w, eye.y}, far_ground, near_ground);

    constexpr int lines = 8;
    constexpr color seam = white.faded(0.06f);
    // Distances below the horizon shrink as 440 / (line + 0.5): 293 for the first seam, 176 for
    // the second, 52 for the eighth.
    for (int line = 1; line <= lines; ++line)
        paint.fill_rect({0, eye.y + 440.0f / (line + 0.5f), design_space.w, 2}, seam);
    // With the eye 320 above the bottom edge, a ray starts 320 * 0.162 = 52 below the horizon,
    // just where the farthest seam lies.
    constexpr float far_share = 440.0f / (lines + 0.5f) / 320;
    // The half steps leave the middle free: 16 rays end at x from -2550 to 2550 around the centre,
    // 340 apart.
    for (int line = -lines; line < lines; ++line) {
        const point near{340 * (line + 0.5f), eye.y};
        paint.draw_line(eye + near * far_share, eye + near, 2, seam);
    }
}

}  // namespace

void add_view_backdrop(stage& stage) {
    stage.add<picture>("view_backdrop", draw_view, depth_of::backdrop);
}

}  // namespace brackwind
