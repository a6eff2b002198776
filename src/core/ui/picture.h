// A part of a screen that is only looked at.
#pragma once

#include "platform/graphics/painter.h"
#include "platform/stage/stage.h"

namespace brackwind {

class picture : public screen_object {
public:
    picture(brackwind::stage& stage, std::string name, std::function<void(painter&)> painting, int depth = 0)
        : screen_object(stage, std::move(name), {}, depth), painting_(std::move(painting)) {}

    void draw(painter& paint) const override { painting_(paint); }

private:
    std::function<void(painter&)> painting_;
};

}  // namespace brackwind
