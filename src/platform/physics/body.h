// Shapes in the level plane, in level units, and how a circle stands to them.
#pragma once

#include <optional>

#include "platform/base/vectors.h"

namespace brackwind {

class broad_phase;

// A line or an upright box about the origin, thickened by `radius`.
struct outline {
    static constexpr outline circle(float radius) { return {false, {}, radius}; }
    // From the opposite of `end` to `end`.
    static constexpr outline line(point end, float radius) { return {false, end, radius}; }
    static constexpr outline box(point half_size) { return {true, half_size, 0}; }

    bool is_box = false;
    point reach;
    float radius = 0;
};

// An index names its bodies by their addresses: one that has joined an index must stay where it is in memory.
struct body {
    point position;  // once in an index, changed only by `move_to`
    outline shape;

    rect bounds() const;
    void move_to(point place);
    // Does nothing for a body that is in none.
    void leave_index();

private:
    friend class broad_phase;
    broad_phase* index_ = nullptr;
    int proxy_ = 0;
};

struct clearance {
    float gap = 0;  // below 0 within the outline
    point away;     // of length 1: the way in which the gap grows fastest
};

clearance clearance_of(const body& obstacle, point place);

// A circle on its way from `from` to `from + way`.
struct sweep {
    point from;
    point way;
    float radius = 0;

    point at(float share) const { return from + way * share; }
    rect bounds() const;
};

// The share of the way, from 0 to 1, after which the circle first touches the obstacle.
std::optional<float> first_touch(const body& obstacle, const sweep& path);

}  // namespace brackwind
