// The screens on which 3D models are listed, built, textured and imported.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

void build_model_manager(stage& stage, app_state& app);
// Edits `current_model`.
void build_model_maker(stage& stage, app_state& app);
// Picks the tile of `current_component`.
void build_model_texture_picker(stage& stage, app_state& app);
void build_model_browser(stage& stage, app_state& app);

}  // namespace brackwind
