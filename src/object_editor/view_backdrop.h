// An empty level as the player would see it, over which the HUD and the on-screen buttons are laid out.
#pragma once

#include "platform/stage/stage.h"

namespace brackwind {

// It fills the screen in either space.
void add_view_backdrop(stage& stage);

}  // namespace brackwind
