// The band across the top of a screen: the title at its left, buttons from its right. It covers what scrolls
// under it, to the eye and to the finger.
#pragma once

#include "core/ui/button.h"
#include "core/ui/kept_in_view.h"

namespace brackwind {

class header_bar : public screen_object, public kept_in_view {
public:
    explicit header_bar(brackwind::stage& stage, std::string title = "");

    // At the far right; it obeys the back key too.
    button& back(std::string name, brackwind::action on_back);
    // Each stands to the left of those before it. The width is made to fit the caption.
    button& action(std::string name, button_look look, brackwind::action on_tap);
    button& action(std::string name, icon symbol, brackwind::action on_tap);
    // A button at a place of the caller's choosing. The title ends before it.
    button& place(std::string name, rect area, button_look look, brackwind::action on_tap);

    void draw(painter& paint) const override;
    // The title as much as the buttons: a notice never lies on the band.
    std::vector<rect> areas_kept_in_view() const override { return {bounds}; }

    std::string title;

private:
    float free_right_ = design_space.w;  // where the leftmost button begins
};

}  // namespace brackwind
