/*
 * Keeps the addresses of the bodies that one index query found and answers each question by a
 * plain pass over them, so those bodies must outlive it.
 */
#include "platform/physics/neighbours.h"

#include <algorithm>
#include <limits>

namespace brackwind {

neighbours::neighbours(const broad_phase& index, const body& mover, float range, std::size_t most) {
    const auto gather = [&](const body& each) {
        if (&each != &mover) found_[count_++] = &each;
        // Ends the query as the last place is filled: with `most` at 24, on storing the 24th.
        return count_ < most;
    };
    index.visit_near(mover.bounds().inset(-range), std::cref(gather));
}

clearance neighbours::clearance_at(point place) const {
    clearance nearest{std::numeric_limits<float>::infinity()};
    for (const body* each : found()) {
        if (const clearance own = clearance_of(*each, place); own.gap < nearest.gap) nearest = own;
    }
    return nearest;
}

bool neighbours::stand_in_way(const sweep& path) const {
    return std::ranges::any_of(found(),
                               [&](const body* each) { return first_touch(*each, path).has_value(); });
}

}  // namespace brackwind
