// The dialog in which the drawing colour is picked from the project's palette.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

void open_palette_picker(stage& stage, app_state& app);

}  // namespace brackwind
