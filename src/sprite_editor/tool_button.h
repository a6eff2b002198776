// A large button of the sprite editor's tool bar: a symbol over a caption.
#pragma once

#include <variant>

#include "core/ui/button.h"

namespace brackwind {

// The symbols that the icon font lacks.
enum class drawn_tool_symbol { line, rectangle, ellipse, mirror_left_right, mirror_top_bottom };
using tool_symbol = std::variant<icon, drawn_tool_symbol>;

// It takes touches in all of its slot, and its face leaves a gap to its neighbours.
class sed_tool_button : public screen_object {
public:
    sed_tool_button(brackwind::stage& stage, std::string name, rect slot, tool_symbol symbol,
                    std::string caption, action on_tap);

    // While the test fails, the button waits off the screen.
    sed_tool_button& shown_when(std::function<bool()> test);

    void on_release() override;
    void step() override;
    void draw(painter& paint) const override;

    std::string caption;
    action on_tap;
    std::function<bool()> is_selected;

private:
    bool shown() const { return !is_shown_ || is_shown_(); }

    rect slot_;
    tool_symbol symbol_;
    std::function<bool()> is_shown_;
};

}  // namespace brackwind
