// A header button that leads to another editor. It acts over the header's whole height.
#pragma once

#include "core/ui/button.h"
#include "core/ui/depths.h"

namespace brackwind {

class header_tab : public button {
public:
    header_tab(brackwind::stage& stage, std::string name, float left, float width, button_look look,
               action on_tap)
        : button(stage, std::move(name), {left, 0, width, theme::header_height}, std::move(look),
                 std::move(on_tap)) {
        depth = depth_of::header_control;
    }

    void draw(painter& paint) const override {
        draw_button(paint, bounds.inset(0, theme::gap), look, {.held = is_pressed()});
    }
};

}  // namespace brackwind
