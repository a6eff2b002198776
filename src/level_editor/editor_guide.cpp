#include "level_editor/editor_guide.h"

#include <fmt/core.h>

#include "art/look/theme.h"
#include "level_editor/selection.h"
#include "platform/graphics/painter.h"

namespace brackwind {
namespace {

// To either side of the down arrow.
constexpr rect hint_place{edit_area.x, 603, 308, 24};
constexpr rect status_place{453, 603, edit_area.right() - 453, 24};

std::string_view first_step(const app_state& app) {
    if (!app.editor_selection.current_object)
        return "This level is empty. Choose an object at the top right.";
    if (app.level_editor_state.led_action != level_tool::place_object)
        return "Now tap Place, then touch the grid.";
    return "Touch the grid to place the object.";
}

std::string_view tool_hint(const level_editor& editor, const app_state& app) {
    switch (app.level_editor_state.led_action) {
    case level_tool::select_object: return "Tap to select. Hold to pick up and drag.";
    case level_tool::reposition_objects: return "Tap to select, then nudge with the arrows.";
    case level_tool::place_object: break;
    }
    if (editor.can_place()) return "Touch to place. Slide to adjust.";
    return app.editor_selection.current_object ? "This level has its player. Choose another object."
                                               : "Choose an object at the top right.";
}

std::string status(const level_editor& editor) {
    if (const int selected = count_selected(editor.plan.level()))
        return fmt::format("{} selected. Hold the bin to delete.", selected);
    // On an empty stretch of the grid, nothing else shows that the view has moved.
    return fmt::format("View at {}, {}", editor.view().x, editor.view().y);
}

// On a plate, since the level goes on beneath it.
void draw_note(painter& paint, std::string_view text, rect area, const text_style& style) {
    const float width = std::min(paint.text_width(text, style), area.w);
    const float spare = area.w - width;
    const float left = style.across == align::start ? 0 : style.across == align::end ? spare : spare / 2;
    paint.fill_round_rect(rect{area.x + left, area.y, width, area.h}.inset(-6, 0), theme::corner, theme::ink);
    paint.draw_label(text, area, style);
}

}  // namespace

void draw_editor_guide(painter& paint, const level_editor& editor, const app_state& app) {
    const text_style margin_style = theme::small.colored(theme::grey);
    if (editor.plan.level().instances.empty()) {
        draw_note(paint, first_step(app), rect::around(edit_area.centre(), edit_area.w, 40),
                  theme::row.colored(theme::grey).centred());
    } else {
        draw_note(paint, tool_hint(editor, app), hint_place, margin_style);
    }
    draw_note(paint, status(editor), status_place, margin_style.right_aligned());
}

}  // namespace brackwind
