// Pixel view: the loupe that shows the cells under the finger, and the draw button for a second finger.
#pragma once

#include "platform/stage/stage.h"
#include "sprite_editor/canvas/canvas_editing.h"

namespace brackwind {

void add_loupe(stage& stage, const canvas_editing& editing);

}  // namespace brackwind
