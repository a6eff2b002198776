// What a notice must leave in view although it cannot be touched: a status line, a hint, a progress bar.
#pragma once

#include <vector>

#include "platform/stage/stage.h"

namespace brackwind {

// An object that shows such texts tells where they stand now, in the screen's space.
class kept_in_view {
public:
    virtual ~kept_in_view() = default;
    virtual std::vector<rect> areas_kept_in_view() const = 0;
};

// For a text at a fixed place that an object of no such kind draws. It ends with its screen.
class kept_area : public screen_object, public kept_in_view {
public:
    kept_area(brackwind::stage& stage, rect area) : screen_object(stage, "kept_area"), area_(area) {}

    std::vector<rect> areas_kept_in_view() const override { return {area_}; }

private:
    rect area_;
};

inline void keep_in_view(stage& stage, rect area) {
    stage.add<kept_area>(area);
}

}  // namespace brackwind
