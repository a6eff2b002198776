#include "platform/physics/sliding.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/neighbours.h"

namespace brackwind {
namespace {

// An overlap that is too slight to matter.
constexpr float slop = 0.05f;
constexpr int most_pushes = 6;
// More circles than can stand around one.
constexpr std::size_t most_other_movers = 24;

struct surroundings {
    float radius;
    neighbours obstacles;
    neighbours movers;

    // Always out of the deepest overlap, so that the end of a wall that joins another is never felt.
    point pushed_out(point place) const {
        for (int push = 0; push < most_pushes; ++push) {
            const clearance nearest = std::ranges::min(obstacles.clearance_at(place),
                                                       movers.clearance_at(place), {}, &clearance::gap);
            if (nearest.gap >= radius) break;
            place = place + nearest.away * (radius - nearest.gap);
        }
        return place;
    }

    float overlap(const neighbours& with, point place) const {
        return std::max(radius - with.clearance_at(place).gap, slop);
    }
    bool is_clear(point place) const {
        return std::max(overlap(obstacles, place), overlap(movers, place)) <= slop;
    }
    // Getting out of an obstacle comes before keeping out of other movers.
    bool is_no_worse(point to, point from) const {
        const float change = overlap(obstacles, to) - overlap(obstacles, from);
        return change < 0 || (change == 0 && overlap(movers, to) <= overlap(movers, from));
    }
};

point shortened(point way, float longest) {
    const float whole = length(way);
    return whole > longest ? way * (longest / whole) : way;
}

}  // namespace

// No stride is long enough to carry the centre over a line that the circle was clear of.
bool slide(body& mover, point way, const broad_phase& obstacles, const broad_phase& other_movers) {
    const float radius = mover.shape.radius;
    const float longest_stride = radius / 2;
    const int strides = std::max(1, static_cast<int>(std::ceil(length(way) / longest_stride)));
    const float range = static_cast<float>(strides) * longest_stride;
    const surroundings around{
        radius, {obstacles, mover, range}, {other_movers, mover, range, most_other_movers}};

    const point stride = way * (1.0f / static_cast<float>(strides));
    point place = mover.position;
    for (int taken = 0; taken < strides; ++taken) {
        const point next = place + shortened(around.pushed_out(place + stride) - place, longest_stride);
        if (!around.is_no_worse(next, place)) break;
        place = next;
    }
    mover.move_to(place);
    return around.is_clear(place);
}

}  // namespace brackwind
