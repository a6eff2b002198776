#include "core/ui/swatches.h"

#include <cmath>

namespace brackwind {

void swatch::draw(painter& paint) const {
    constexpr float corner = 4;
    const rect face = bounds.inset(1.5f);
    paint.fill_round_rect(face, corner, theme::pressed(fill, is_pressed()));
    // Without a rim the darkest colours would be lost in the background.
    paint.stroke_round_rect(face, corner, 1, white.faded(0.14f));
}

void swatch_marker::draw(painter& paint) const {
    if (!marked) return;
    const float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(frames_) * 0.12f);
    paint.stroke_round_rect(marked->inset(-5), 9, 9, theme::ink);
    paint.stroke_round_rect(marked->inset(-3), 7, 4, theme::amber.mixed(white, pulse));
}

}  // namespace brackwind
