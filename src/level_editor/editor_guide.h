// The lines with which the 2D editor tells a newcomer what to do next.
#pragma once

#include <string>

#include "level_editor/level_editor.h"

namespace brackwind {

struct guide_line {
    std::string text;
    bool warns = false;  // of something that will not turn out as a newcomer expects
};

// What a touch in the edit area will do.
guide_line tool_hint(const level_editor& editor, const app_state& app);
// What is selected, or else what the level lacks, or how it is played.
std::string level_status(const level_editor& editor, const app_state& app, system_kind system);

// One line across an empty level, and those two in the margin under the edit area.
// They are kept in `kept` while their texts stay the same.
void draw_editor_guide(painter& paint, kept_drawing& kept, const level_editor& editor, const app_state& app,
                       system_kind system);
// Keeps the two lines in the margin clear of the notices.
void keep_editor_guide_in_view(stage& stage);

}  // namespace brackwind
