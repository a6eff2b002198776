// The 2D editor's screen: the top bar, the arrows and the side panel around the edit area.
#include "core/ui/notices.h"
#include "core/ui/picture.h"
#include "level_editor/editor_controls.h"
#include "level_editor/editor_guide.h"
#include "level_editor/editor_runs.h"
#include "level_editor/level_screens.h"
#include "level_editor/selection.h"

namespace brackwind {
namespace {

// These two areas and plan_window share out the screen: the bar is 810 by 50, and the panel takes
// the full height from 810 on. The panel picture clears both, so controls placed in them need no
// background of their own.
constexpr rect top_bar{0, 0, plan_window.w, plan_window.y};
constexpr rect side_panel{plan_window.w, 0, design_space.w - plan_window.w, design_space.h};
// In editor pixels for one tap, against a whole cell of 64 when the same arrow scrolls.
constexpr float nudge_length = 8;

// `way` is a unit step with y growing downwards, as level_editor::scroll expects, so up is {0,
// -1}.
struct arrow_button {
    const char* name;
    icon symbol;
    point way;
    rect area;
    button_style style;
};

// The arrows lie outside the edit area, which starts at 50 and ends at 760 by 590, so that a tap
// on one is no touch on the level. An arrow moved inwards would cover part of the grid.
constexpr arrow_button arrow_buttons[] = {
    {"led_left_arrow", icon::chevron_left, {-1, 0}, {3, 280, 44, 80}, button_style::quiet},
    {"led_right_arrow", icon::chevron_right, {1, 0}, {763, 280, 44, 80}, button_style::quiet},
    {"led_up_arrow", icon::chevron_up, {0, -1}, {385, 3, 80, 44}, button_style::raised},
    {"led_down_arrow", icon::chevron_down, {0, 1}, {365, 593, 80, 44}, button_style::quiet},
};

struct tool_button {
    const char* name;
    level_tool tool;
    const char* caption;
    icon symbol;
    const char* toast;
    rect area;
};

// These fill three places of a block of two by two. The fourth, at 888, 416, belongs to the delete
// tool, which add_tools adds on its own because it acts on a hold and is no mode.
constexpr tool_button tool_buttons[] = {
    {"led_tool_select",
     level_tool::select_object,
     "Select",
     icon::cursor_default_outline,
     "Select objects",
     {818, 332, 64, 78}},
    {"led_tool_draw", level_tool::place_object, "Place", icon::pencil, "Place objects", {888, 332, 64, 78}},
    {"led_tool_reposition",
     level_tool::reposition_objects,
     "Move",
     icon::cursor_move,
     "Move objects",
     {818, 416, 64, 78}},
};

// They scroll the view, or, lit like the move tool, nudge the selection.
void add_arrows(stage& stage, level_editor& editor, const level_editor_state& state) {
    // Asks the state at the moment of use, so the arrows change their task as soon as the tool
    // changes, without being built again.
    const auto nudging = [&state] { return state.led_action == level_tool::reposition_objects; };
    for (const arrow_button& arrow : arrow_buttons) {
        // With the move tool, the right arrow shifts the selection by {8, 0}. With another tool it
        // asks for one step of the view, which scroll ignores at the limit.
        const auto on_tap = [&editor, nudging, way = arrow.way] {
            if (nudging()) return nudge_selected(editor.plan.level(), way * nudge_length);
            editor.scroll(way);
        };
        // Dimming follows the scroll limits alone. While nudging, an arrow stays lit even where
        // the view could go no further.
        stage
            .add<button>(arrow.name, arrow.area, button_look{.symbol = arrow.symbol, .style = arrow.style},
                         on_tap)
            .selected_when(nudging)
            .dimmed_when(
                [&editor, nudging, way = arrow.way] { return !nudging() && !editor.can_scroll(way); });
    }
}

// The handlers keep references to the stage, the app and the editor, so all three have to outlast
// the buttons.
void add_top_bar(stage& stage, app_state& app, level_editor& editor) {
    level_editor_state& state = app.level_editor_state;
    stage.add<led_layer_select>(state.led_height);
    stage
        .add<button>("led_draw_size_toggle", rect::spanning(510, 9, 605, 40), button_look{"Sizes"},
                     [&] { state.led_draw_size = !state.led_draw_size; })
        .selected_when([&] { return state.led_draw_size; });
    // Needs no player, unlike the test beside it, since this run is seen through a camera of the
    // editor.
    stage.add<button>("btn_led_3d_edit", rect{622, 3, 70, 44}, button_look{"3D"},
                      [&] { start_3d_edit(stage, app, editor.plan.level()); });
    stage.add<button>("btn_led_test", rect{700, 3, 104, 44},
                      button_look{"Test", icon::play, button_style::primary}, [&] {
                          // Without a player the press ends in a notice, and no run starts.
                          if (!editor.plan.led_player_placed())
                              return show_toast(stage, app.app_settings, "Please place a player.");
                          start_level_test(stage, app, editor.plan.level());
                      });
}

void add_tools(stage& stage, app_state& app, level_editor& editor) {
    level_editor_state& state = app.level_editor_state;
    // The table lasts as long as the program, so a handler may keep its row by reference after
    // this loop has ended.
    for (const tool_button& each : tool_buttons) {
        stage
            .add<button>(each.name, each.area,
                         button_look{.caption = each.caption, .symbol = each.symbol, .stacked = true},
                         [&] {
                             state.led_action = each.tool;
                             show_tool_toast(stage, app.app_settings, each.toast);
                         })
            .acting_on_press()
            .selected_when([&] { return state.led_action == each.tool; });
    }
    stage.add<led_tool_delete>(rect{888, 416, 64, 78}, [&] { editor.plan.delete_selected(); });
    // The toggles get the state's own flags by reference. The editor reads these whenever it aims
    // or draws, so a change needs no further call.
    stage.add<panel_toggle>("btn_snap_to_grid", rect{818, 508, 134, 56}, "Snap", state.led_snap_to_grid);
    stage.add<panel_toggle>("btn_show_grid", rect{818, 572, 134, 56}, "Grid", state.led_show_grid);
}

// The next visit opens at the view that these leave behind.
void add_exits(stage& stage, app_state& app, const level_editor& editor) {
    // Stores the view before the room changes, because the next level_editor takes its starting
    // view from these two fields. The handlers copy this lambda, as they run long after add_exits
    // has returned.
    const auto leave = [&stage, &state = app.level_editor_state](room next, point view) {
        state.led_view_x = view.x;
        state.led_view_y = view.y;
        stage.enter(next);
    };
    // Going back passes an empty point, so the next visit starts at the origin. The two pickers
    // pass the current view instead, and the user returns to the same spot.
    stage
        .add<button>("level_editor_back", rect{852, 3, 100, 44}, button_look{.symbol = icon::arrow_left},
                     [leave] { leave(room::room_level_properties, {}); })
        .also_on_back_key();
    // Fits a drawing function that also wants the app to the three arguments with which a
    // painted_button calls it.
    const auto showing = [&app](auto draw) {
        return [&app, draw](painter& paint, rect area, bool held) { draw(paint, area, app, held); };
    };
    stage.add<painted_button>("led_current_object", rect{821, 56, 128, 128}, showing(draw_current_object),
                              [leave, &editor] { leave(room::room_led_object_select, editor.view()); });
    stage.add<painted_button>("led_current_texture", rect{821, 192, 128, 128}, showing(draw_current_texture),
                              [leave, &editor, &app] {
                                  app.picker_callback_state.texture_selector_caller = room::room_level_editor;
                                  leave(room::room_led_texture_select, editor.view());
                              });
}

}  // namespace

// Without a current level there is nothing to edit, so it moves on to the level manager before
// anything is added. The editor has to be added first, since the picture and the controls below
// hold references to it.
void build_level_editor(stage& stage, app_state& app) {
    if (!app.editor_selection.current_level) return stage.enter(room::room_level_manager);
    auto& editor = stage.add<level_editor>(app, *app.editor_selection.current_level);
    // The kept drawing sits behind a pointer because a lambda's own captures are constant when it
    // is called, and draw_editor_guide has to change it.
    stage.add<picture>("led_panel", [&, guide = std::make_shared<kept_drawing>()](painter& paint) {
        draw_editor_guide(paint, *guide, editor, app, stage.device().system.kind);
        for (const rect area : {top_bar, side_panel}) {
            // The clip holds while this object lives. Without it, the clear would wipe the level
            // as well.
            const auto clipped = paint.clipped(area);
            paint.clear(theme::panel);
        }
    });
    keep_editor_guide_in_view(stage);
    add_top_bar(stage, app, editor);
    add_arrows(stage, editor, app.level_editor_state);
    add_tools(stage, app, editor);
    add_exits(stage, app, editor);
}

}  // namespace brackwind
