// The canvas on the editor screen: it keeps the view, moves it and turns the pointer into cells for the
// editing, and shows the image with all that lies over it.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"
#include "sprite_editor/canvas/canvas_editing.h"
#include "sprite_editor/canvas/canvas_view.h"

namespace brackwind {

class sprite_editor : public screen_object {
public:
    sprite_editor(brackwind::stage& stage, app_state& app);

    // These two make anew what a pause has taken; until then, whatever is drawn from a lost surface is left
    // out. The first makes the transparency backdrop, the second the actual-size image of the canvas. The
    // cells themselves are drawn straight from the canvas every frame, so they have no surface to lose.
    void validate_canvas();
    void render_mini();

    void on_hold_anywhere() override;
    void on_release_anywhere() override;
    void step() override;
    void end_step() override;
    void draw(painter& paint) const override;

    canvas_view view;
    canvas_editing editing;

private:
    void read_draw_button();
    void draw_canvas(painter& paint) const;
    void draw_gesture_hint(painter& paint) const;
    void draw_mini_preview(painter& paint) const;

    const app_settings& settings_;
    // Covers the screen while a tool has the press, so that a stroke that ends on a button does not tap it.
    screen_object& press_guard_;
    point previous_pointer_;

    surface sprite_editor_surface_trans_;
    surface sprite_editor_preview_actual_;
    int rendered_revision_ = 0;

    bool shows_selection_ = false;  // for as long as its arrows are there
    random_generator flicker_{0};
    int refresh_ = 0;
    color selection_ink_;
    color paste_ink_;
};

}  // namespace brackwind
