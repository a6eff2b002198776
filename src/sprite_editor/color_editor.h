// The dialog in which a drawing colour is mixed by its components.
#pragma once

#include "core/state/sprite_editor_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

// Its OK sets the drawing colour and starts the screen anew; its cancel returns to what it covered.
void open_color_editor(stage& stage, sprite_editor_state& state, color start);

}  // namespace brackwind
