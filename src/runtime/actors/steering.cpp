#include "runtime/actors/steering.h"

#include <algorithm>

#include "platform/physics/neighbours.h"
#include "runtime/build/directions.h"

namespace brackwind {
namespace {

constexpr float look_ahead = 16;
// Slimmer than a body, so that the wall along which it brushes is not in its way.
constexpr float probe_radius = body_radius - 0.5f;
constexpr int swerve_step = 15;
// Changing sides before it has walked freely this far would make it dither in front of a wall.
constexpr float detour_memory = 32;

}  // namespace

double steer(const world& world, opponent& walker, point goal) {
    const float reach = std::min(look_ahead, length(goal - walker.position));
    const neighbours blocks(world.blocks, walker, reach);
    const auto is_free = [&](double direction) {
        return !blocks.stand_in_way({walker.position, step_along(direction, reach), probe_radius});
    };

    if (is_free(walker.heading)) {
        walker.detour_left -= walker.move_speed;
        if (walker.detour_left <= 0) walker.detour_side = 0;
        return walker.heading;
    }
    walker.detour_left = detour_memory;
    if (blocks.clearance_at(walker.position).gap < probe_radius) return walker.heading;
    for (int swerve = swerve_step; swerve < 360; swerve += swerve_step) {
        for (const int side : {1, -1}) {
            const double direction = walker.heading + side * swerve;
            if (side == -walker.detour_side || !is_free(direction)) continue;
            walker.detour_side = side;
            return direction;
        }
    }
    return walker.heading;
}

}  // namespace brackwind
