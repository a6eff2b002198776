// The 3D edit mode: a run of the static segments alone, in which they are selected, textured and nudged.
// Every change starts the run again, within the same frame.
#include <fmt/core.h>

#include "core/ui/run_scale.h"
#include "level_editor/editor_controls.h"
#include "level_editor/led_camera.h"
#include "level_editor/level_screens.h"
#include "level_editor/segment_picking.h"
#include "level_editor/selection.h"
#include "runtime/screens/level_flow.h"

namespace brackwind {
namespace {

// Touches come in the run's space, but the panel is drawn at the size of the other editors' controls.
constexpr rect view_area{0, 0, 405, run_space.h};
// Starts where the view ends, at x 405, so the two share no column and a touch on a button does
// not also pick a segment.
constexpr rect panel_area{view_area.w, 0, run_space.w - view_area.w, run_space.h};

struct nudge_button {
    const char* name;
    rect area;
    icon symbol;
    double turn;  // from the camera's heading
};

// The buttons' callbacks keep references to these entries, which stay valid because the table
// lives as long as the program.
constexpr nudge_button nudge_buttons[] = {
    {"led_3d_move_forward", rect::spanning(431, 165, 452, 182), icon::chevron_up, 0},
    {"led_3d_move_left", rect::spanning(405, 178, 430, 195), icon::chevron_left, 90},
    {"led_3d_move_right", rect::spanning(454, 178, 479, 195), icon::chevron_right, -90},
    {"led_3d_move_back", rect::spanning(431, 194, 452, 211), icon::chevron_down, 180},
};

struct camera_button {
    const char* name;
    rect area;
    const char* caption;
    icon symbol;
    // A pointer to a member function, so that turning and walking fit in one table; the sign of
    // the amount gives the direction.
    void (led_camera::*motion)(double);
    double amount;  // in each frame
};

constexpr camera_button camera_buttons[] = {
    {"led_3d_turn_left", rect::spanning(405, 228, 436, 258), "", icon::undo, &led_camera::turn, 1},
    {"led_3d_turn_right", rect::spanning(448, 228, 479, 258), "", icon::redo, &led_camera::turn, -1},
    {"led_3d_walk_forward", rect::spanning(407, 260, 477, 283), "Forward", icon::arrow_up, &led_camera::walk,
     1},
    {"led_3d_walk_back", rect::spanning(407, 293, 477, 316), "Backward", icon::arrow_down, &led_camera::walk,
     -1},
};

class panel_button : public painted_button {
public:
    using painted_button::painted_button;

    // The bounds stay in the run's space, where touches are compared with them; only the painting
    // is enlarged into the design space.
    void draw(painter& paint) const override {
        const auto space = paint.in_space(design_space);
        draw_in(paint, enlarged(bounds));
    }
};

// The face keeps a little way off the panel's edges, which several areas reach.
panel_button::painting face(button_look look, bool dimmed = false) {
    // The look is moved into the painting, which is called long after this function has returned.
    // The dimming is fixed here too, so a changed selection needs new buttons.
    return [look = std::move(look), dimmed](painter& paint, rect area, bool held) {
        draw_button(paint, area.inset(3, 1), look, {.held = held, .dimmed = dimmed});
    };
}

// The 3D view as a thing to touch, and the panel beside it.
class level_editor_3d : public screen_object {
public:
    // The selection is counted before the body runs, because the controls added there take their
    // look from the count.
    level_editor_3d(brackwind::stage& stage, app_state& app, class_level& level, led_camera& eye)
        : screen_object(stage, "level_editor_3d", view_area),
          app_(app),
          level_(level),
          eye_(eye),
          selected_(count_selected(level)) {
        add_upper_controls();
        add_nudge_controls();
        add_camera_controls();
    }

    // A tap toggles, so a second one on the same segment deselects it. A tap that meets no segment
    // returns early and spares the restart.
    void on_release() override {
        class_instance* const picked = pick_segment(level_, camera_at(eye_.view()), run_space, pointer());
        if (!picked) return;
        picked->selected = !picked->selected;
        rebuild();
    }

    void draw(painter& paint) const override {
        const auto space = paint.in_space(design_space);
        const rect panel = enlarged(panel_area);
        // Clipped before the clear, so that the fill stays on the panel and leaves the 3D view
        // beside it alone.
        const auto clipped = paint.clipped(panel);
        paint.clear(theme::panel);

        const float middle = panel.centre().x;
        const text_style heading = theme::caption.sized(14).colored(theme::grey.mixed(white, 0.4f)).centred();
        paint.draw_paragraph(
            selected_ > 0 ? fmt::format("{} selected", selected_) : "Tap a wall or floor to select it",
            rect::around({middle, 75}, panel.w - 16, 80),
            selected_ > 0 ? theme::strong.sized(18).colored(theme::amber).centred()
                          : theme::row.sized(16).centred());
        paint.draw_text("NUDGE", {middle, 312}, heading);
        paint.draw_text("TURN AND WALK", {middle, 442}, heading);
    }

private:
    // The count and the buttons' looks are fixed when this object is made, so a change to the
    // level or its selection shows only after a new start.
    void rebuild() { stage().enter(room::room_gameplay_init); }

    void add_upper_controls() {
        stage().add<panel_button>("led_3d_back", rect::spanning(405, 0, 479, 14),
                                  face({"Back", icon::arrow_left}),
                                  [this] { level_back_button(stage(), app_); });
        stage().add<panel_button>(
            "led_3d_texture", rect::spanning(411, 60, 474, 123),
            [this](painter& paint, rect area, bool held) { draw_current_texture(paint, area, app_, held); },
            [this] {
                // Must be set before the picker is entered, since the picker goes back to this
                // room both after a choice and on its back button.
                app_.picker_callback_state.texture_selector_caller = room::room_gameplay;
                stage().enter(room::room_led_texture_select);
            });
        const button_style style = selected_ > 0 ? button_style::primary : button_style::raised;
        stage().add<panel_button>("led_3d_apply", rect::spanning(405, 124, 479, 138),
                                  face({"Apply", icon::format_paint, style}, selected_ == 0), [this] {
                                      // The tile is read at the press, not when the button is
                                      // made. The level is changed first, so that the new run is
                                      // built from it.
                                      apply_tile_to_selected(level_, app_.editor_selection.current_sprite);
                                      rebuild();
                                  });
    }

    void add_nudge_controls() {
        for (const nudge_button& each : nudge_buttons) {
            stage().add<panel_button>(each.name, each.area, face({.symbol = each.symbol}, selected_ == 0),
                                      [this, &each] {
                                          // The heading is read at the press, so the arrows follow
                                          // the present view. The sum is not wrapped: at heading 0
                                          // the right arrow passes -90, and at 300 the left one
                                          // passes 390.
                                          nudge_selected(level_, nudge_step(eye_.view().heading + each.turn));
                                          rebuild();
                                      });
        }
    }

    void add_camera_controls() {
        for (const camera_button& each : camera_buttons) {
            // These act in every frame of a press, unlike the nudges. They move only the camera
            // and leave the level as it is, so no rebuild follows.
            stage()
                .add<panel_button>(each.name, each.area,
                                   face({.caption = each.caption, .symbol = each.symbol, .text_size = 16}),
                                   [this, &each] { std::invoke(each.motion, eye_, each.amount); })
                .acting_while_held();
        }
    }

    app_state& app_;
    class_level& level_;
    led_camera& eye_;
    // Holds for one run of the mode; a tap changes the level's own flags, and the next object
    // counts them again.
    const int selected_;
};

}  // namespace

// The camera is added in any case and comes first, because the edit controls keep a reference to
// it. Without the 3D edit mode or a current level, the run gets the camera alone.
void add_edit_camera(stage& stage, app_state& app) {
    auto& eye = stage.add<led_camera>(app.level_editor_state);
    const auto& level = app.editor_selection.current_level;
    if (!app.level_editor_state.led_static || !level) return;
    stage.add<level_editor_3d>(app, *level, eye);
}

}  // namespace brackwind
