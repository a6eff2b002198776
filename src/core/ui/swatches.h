// The palette laid out as swatches, for every screen on which a colour is picked from it.
#pragma once

#include "core/ui/button.h"

namespace brackwind {

// The colour cube and the greys; the entries after them are not offered.
inline constexpr int swatch_count = 234;

// Six blocks of six by six, and the greys in one row under them.
constexpr rect swatch_area(int entry) {
    constexpr int cube_entries = 216;
    if (entry >= cube_entries) return {30.0f + 50 * (entry - cube_entries), 505, 50, 40};
    const int block = entry / 36;
    const int left = 30 + 300 * (block % 3) + 50 * (entry % 6);
    const int top = 25 + 240 * (block / 3) + 40 * (entry % 36 / 6);
    return {static_cast<float>(left), static_cast<float>(top), 50, 40};
}

inline constexpr rect swatch_cancel_area{19, 567, 146, 56};
inline constexpr rect swatch_ok_area{795, 567, 146, 56};

// A button that shows one colour.
class swatch : public button {
public:
    swatch(brackwind::stage& stage, std::string name, rect bounds, color fill, action on_tap)
        : button(stage, std::move(name), bounds, {}, std::move(on_tap)), fill(fill) {}

    void draw(painter& paint) const override;

    const color fill;
};

// The pulsing frame on the chosen swatch. It lies over objects of depth `swatch_depth`.
class swatch_marker : public screen_object {
public:
    swatch_marker(brackwind::stage& stage, std::string name, int swatch_depth = 0)
        : screen_object(stage, std::move(name), {}, swatch_depth - 1) {}

    void end_step() override { ++frames_; }
    void draw(painter& paint) const override;

    std::optional<rect> marked;  // the swatch's bounds

private:
    int frames_ = 0;
};

}  // namespace brackwind
