// The ways onto a tile, from one tile to its neighbour and out of the editor, with what each stores on its
// way.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

// The tile becomes the one being edited, and the editor screen starts on it. Nothing is stored.
void edit_tile(stage& stage, app_state& app, int tile);
// Stores the canvas into the sheet, then edits the tile `by` places on, passing over the marker's tile.
void step_to_tile(stage& stage, app_state& app, int by);
// Stores the canvas into the sheet and writes the game icon, then goes back to the sprite manager.
void sed_back_button(stage& stage, app_state& app);

}  // namespace brackwind
