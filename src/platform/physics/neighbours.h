// The bodies around a mover, gathered once for the many questions of one step.
#pragma once

#include <array>
#include <span>

#include "platform/physics/body_index.h"

namespace brackwind {

class neighbours {
public:
    // All but the mover that may lie within `range` of its outline, and no more than `most`.
    neighbours(const broad_phase& index, const body& mover, float range,
               std::size_t most = broad_phase::most_candidates);

    // That of the nearest; the gap is endless when there is none.
    clearance clearance_at(point place) const;
    bool stand_in_way(const sweep& path) const;

private:
    std::span<const body* const> found() const { return {found_.data(), count_}; }

    std::array<const body*, broad_phase::most_candidates> found_;
    std::size_t count_ = 0;
};

}  // namespace brackwind
