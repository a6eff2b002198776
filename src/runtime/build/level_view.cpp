#include "runtime/build/level_view.h"

#include "platform/stage/stage.h"
#include "runtime/build/directions.h"
#include "runtime/build/level_run.h"

namespace brackwind {

camera camera_at(const viewpoint& view) {
    // A far target keeps the heading exact where the eye's coordinates are large.
    constexpr double target_distance = 1024;
    const point ahead = step_along(view.heading, target_distance);
    return {view.eye, view.eye + point3{ahead.x, ahead.y, 0}};
}

void draw_level_view(painter& paint, const stage& stage, const viewpoint& view) {
    if (const level_run* run = stage.first<level_run>()) run->draw_view(paint, view);
}

}  // namespace brackwind
