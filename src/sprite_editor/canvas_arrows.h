// The arrows that lie over the canvas: eight that move the selection's edges, and four that move a paste.
#pragma once

#include "platform/stage/stage.h"
#include "sprite_editor/canvas/canvas_editing.h"

namespace brackwind {

// They replace any that are there, and end with the selection.
void add_selection_arrows(stage& stage, canvas_editing& editing);
// They wait off the screen for paste mode.
void add_paste_arrows(stage& stage, canvas_editing& editing);

}  // namespace brackwind
