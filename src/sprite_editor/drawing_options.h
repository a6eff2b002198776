// Pixel view and the two symmetries, and the dialog in which they are switched.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

// A toast tells how it stands afterwards.
void toggle_pixel_view(stage& stage, app_state& app);
void open_drawing_options(stage& stage, app_state& app);

}  // namespace brackwind
