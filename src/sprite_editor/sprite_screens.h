// The screens on which the textures of a project are chosen, drawn and loaded from image files.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

void build_sprite_manager(stage& stage, app_state& app);
// Edits the canvas as it stands: whoever enters the screen has filled it.
void build_sprite_editor(stage& stage, app_state& app);
// Goes back to the screen that opened it, with or without a pick.
void build_image_browser(stage& stage, app_state& app);

}  // namespace brackwind
