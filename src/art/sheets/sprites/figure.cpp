/*
 * Turns a frame number into a pose and paints a body in it. The caller supplies the body as a
 * function and the place and colour of its wound; the steps shared by all figures happen here, in
 * a fixed order: pool, jolt, body, wound, outline. Frame numbers outside the table throw.
 */
#include "art/sheets/sprites/figure.h"

namespace brackwind::sheet_art {
namespace {

constexpr std::array<pose, 14> poses{{
    {},
    {.stride = 1},
    {.stride = 0.34f, .crouch = 1},
    {.stride = -1},
    {.stride = -0.34f, .crouch = 1},
    {deed::winding_up},
    {.doing = deed::striking, .crouch = 1},
    {.doing = deed::hurt, .stride = 0.67f, .jolt = -1},
    {.doing = deed::hurt, .crouch = 2, .jolt = 1},
    {.doing = deed::hurt, .crouch = 3},
    {.doing = deed::limp, .crouch = 6},
    {.doing = deed::limp, .crouch = 4, .fallen = 1},
    {.doing = deed::limp, .crouch = 3, .fallen = 2},
    {.doing = deed::limp, .crouch = 2, .fallen = 3},
}};

}  // namespace

void paint_figure(canvas& c, const palette& p, int index, wound hit,
                  void (*paint_body)(canvas&, const palette&, const pose&)) {
    const pose& now = poses.at(index);
    // Before the body, so that it lies in the pool, which grows from a radius of 10 to 15.
    if (now.fallen > 1) c.oval({16, 29}, 5.0f * now.fallen, 2.4f, hit.blood);
    c.place({.shift = {now.jolt, 0}});
    paint_body(c, p, now);
    // The hurt poses do not fall, so the wound follows the body by jolt and crouch alone.
    if (now.doing == deed::hurt) {
        c.stamp(now.sunk(hit.corner), R"(
            c...b..c
            ..bccb..
            .bcccbb.
            ..bcba.b
            b..ab...
            ....a...)",
                {{"abc", shade(hit.blood, 0.6f)}});
    }
    c.outline();
}

}  // namespace brackwind::sheet_art
