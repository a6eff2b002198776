// The colours beside the canvas: ten swatches that are always at hand, and the button of the drawing colour.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

void add_quick_palette(stage& stage, app_state& app);
// A tap on it opens the palette picker.
void add_current_color_button(stage& stage, app_state& app, rect area);

}  // namespace brackwind
