// The controls of the 2D editor that are more than a plain button.
#pragma once

#include "core/state/app_state.h"
#include "core/ui/button.h"

namespace brackwind {

// The three layer buttons of the top bar.
class led_layer_select : public screen_object {
public:
    led_layer_select(brackwind::stage& stage, int& led_height);

    void on_release() override;
    void draw(painter& paint) const override;

private:
    int& led_height_;
};

// It asks no question, so it acts only after a long hold, and fills up until then.
class led_tool_delete : public screen_object {
public:
    led_tool_delete(brackwind::stage& stage, rect bounds, action on_held);

    void on_hold() override;
    void on_release_anywhere() override { hold_ = 0; }
    void draw(painter& paint) const override;

private:
    action on_held_;
    int hold_ = 0;
};

// A checkbox with its caption.
class panel_toggle : public button {
public:
    panel_toggle(brackwind::stage& stage, std::string name, rect bounds, std::string caption, bool& value);

    void draw(painter& paint) const override;

private:
    const bool& value_;
};

// Shows the object type that the place tool puts down.
void draw_current_object(painter& paint, rect area, const app_state& app, bool held);
// Shows the tile that new segments get, in the 2D editor and in the 3D edit mode.
void draw_current_texture(painter& paint, rect area, const app_state& app, bool held);

}  // namespace brackwind
