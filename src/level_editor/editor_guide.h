// The grey lines with which the 2D editor tells a newcomer what to do next.
#pragma once

#include "level_editor/level_editor.h"

namespace brackwind {

// One line across an empty level, and two short ones in the margin under the edit area.
void draw_editor_guide(painter& paint, const level_editor& editor, const app_state& app);

}  // namespace brackwind
