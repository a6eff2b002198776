// The panels that frame the sprite editor's canvas, with the tile's number and the well of the drawing
// colour.
#pragma once

#include "platform/stage/stage.h"

namespace brackwind {

// Beneath everything else on the screen.
void add_editor_panels(stage& stage, int tile);

}  // namespace brackwind
