// The sprite editor's buttons: the groups at the left, the chosen group's row along the top, and the tools
// that stand alone at the right.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"
#include "sprite_editor/canvas/canvas_editing.h"
#include "sprite_editor/canvas/canvas_view.h"

namespace brackwind {

// A place in the column at the right, counted from under the back button.
constexpr rect side_button_area(int row) {
    return {865, 64 + 48.0f * row, 90, 44};
}

void add_tool_bar(stage& stage, app_state& app, canvas_editing& editing, canvas_view& view);

}  // namespace brackwind
