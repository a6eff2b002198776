// The button that shows the drawing colour and opens the palette picker.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"
#include "sprite_editor/tool_bar.h"

namespace brackwind {

// The last place of the column at the right.
inline constexpr rect current_color_area = side_button_area(6);

void add_current_color_button(stage& stage, app_state& app);

}  // namespace brackwind
