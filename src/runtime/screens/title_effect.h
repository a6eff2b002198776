// The ways in which a title screen's text moves.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/random.h"

namespace brackwind {

// As the game settings store them.
enum class title_effect { NONE, FADE_IN_OUT, WAVE, EARTHQUAKE, ELLASTIC };

struct title_pose {
    point offset;
    point stretch{1, 1};
    float opacity = 1;
};

class title_animation {
public:
    // A number that names no effect leaves the text still.
    explicit title_animation(title_effect effect = title_effect::NONE) : effect_(effect) {}

    void advance();
    const title_pose& pose() const { return pose_; }

private:
    // A value that travels to and fro between two bounds.
    struct swing {
        double value;
        double speed;
        double low;
        double high;

        float advance();
    };

    void shake();

    title_effect effect_;
    title_pose pose_;
    swing alpha_{1, -0.01, 0.5, 1};
    swing ellax_{1, 0.002, 0.7, 1.1};
    swing ellay_{1.1, 0.0025, 0.7, 1.1};
    double siny_ = 0;
    int shiftcount_ = 0;
    random_generator tremor_{1};  // only drawn, so it leaves the game's chance alone
};

}  // namespace brackwind
