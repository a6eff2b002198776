// The ways of an image between the canvas, the project's texture sheet and the folder of exported textures.
#pragma once

#include "core/state/app_state.h"

namespace brackwind {

// The tile becomes the one being edited. Without a sheet the canvas becomes transparent.
void load_canvas_from_tile(app_state& app, int tile);
// The canvas takes the place of the tile being edited, and the sheet is saved. The sheet in memory changes
// even when the file cannot be written.
outcome sed_store_current_sprite(app_state& app);

// Replaces a file of that name.
outcome export_texture(const canvas_cells& canvas, const app_folder& folder, const std::string& name);

}  // namespace brackwind
