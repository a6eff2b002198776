/*
 * Measures how far a point lies from a body's outline and finds where a moving circle first meets
 * one. An outline is a box or a line segment, widened by a radius; its clearance is a signed gap
 * and a unit direction away from it. Moving a body also keeps its index, if it has one, up to
 * date.
 */
#include "platform/physics/body.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/body_index.h"

namespace brackwind {
namespace {

constexpr float touching_gap = 0.01f;
constexpr int most_approaches = 16;

clearance clearance_of_box(point half, point place) {
    const point beyond{std::abs(place.x) - half.x, std::abs(place.y) - half.y};
    const point side{std::copysign(1.0f, place.x), std::copysign(1.0f, place.y)};
    const float from_corner = length(beyond);
    if (beyond.x > 0 && beyond.y > 0 && from_corner > 0)
        return {from_corner, {side.x * beyond.x / from_corner, side.y * beyond.y / from_corner}};
    // Inside the box both values are negative and the larger names the nearest face: with half
    // sizes 2 and 1, the point (1.5, 0) gives a gap of -0.5, away to the right.
    return beyond.x > beyond.y ? clearance{beyond.x, {side.x, 0}} : clearance{beyond.y, {0, side.y}};
}

clearance clearance_of_line(point end, point place) {
    const bool is_point = end == point{};
    const point off =
        is_point ? place : place - end * std::clamp(dot(place, end) / dot(end, end), -1.0f, 1.0f);
    if (const float gap = length(off); gap > 0) return {gap, {off.x / gap, off.y / gap}};
    // On the segment itself there is no direction to normalise, so a perpendicular stands in, or
    // the x axis when the segment is a point.
    return {0, is_point ? point{1, 0} : point{-end.y, end.x} * (1 / length(end))};
}

clearance clearance_of(const outline& shape, point place) {
    const clearance core =
        shape.is_box ? clearance_of_box(shape.reach, place) : clearance_of_line(shape.reach, place);
    return {core.gap - shape.radius, core.away};
}

rect bounds_around(point centre, point reach, float radius) {
    return rect::around(centre, 2 * (std::abs(reach.x) + radius), 2 * (std::abs(reach.y) + radius));
}

}  // namespace

rect body::bounds() const {
    return bounds_around(position, shape.reach, shape.radius);
}

void body::move_to(point place) {
    const point way = place - position;
    position = place;
    // The index is told after the position has changed, and `way` lets it work out the old place.
    if (index_) index_->follow(*this, way);
}

void body::leave_index() {
    if (index_) index_->remove(*this);
}

rect sweep::bounds() const {
    return bounds_around(at(0.5f), way * 0.5f, radius);
}

clearance clearance_of(const body& obstacle, point place) {
    return clearance_of(obstacle.shape, place - obstacle.position);
}

// An outline is convex, so the circle can safely advance to the tangent at its nearest point, again and
// again.
std::optional<float> first_touch(const body& obstacle, const sweep& path) {
    const point start = path.from - obstacle.position;
    float share = 0;
    for (int approach = 0; approach < most_approaches; ++approach) {
        const clearance now = clearance_of(obstacle.shape, start + path.way * share);
        const float gap = now.gap - path.radius;
        if (gap <= touching_gap) break;
        const float closing = -dot(path.way, now.away);
        // This also catches a path that runs alongside or away, where `closing` is zero or
        // negative, so the division below has a positive divisor. With a gap of 3 and a closing of
        // 4, the share becomes 0.75.
        if (gap > closing * (1 - share)) return std::nullopt;
        share += gap / closing;
    }
    return share;
}

}  // namespace brackwind
