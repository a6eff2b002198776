// The groups of controls on the block editor's screen.
#pragma once

#include "model_maker/model_maker.h"

namespace brackwind {

// Along the top: zoom, grid, export, the model's name, and back.
void add_tool_bar(stage& stage, model_maker& editor);

// The column in which the block rows scroll, and the two buttons above them.
void add_list_controls(stage& stage, model_maker& editor);

// Down the right side.
void add_block_panel(stage& stage, model_maker& editor);
void add_model_panel(stage& stage, model_maker& editor);
void add_box_panel(stage& stage, model_maker& editor);

// Under the preview.
void add_move_pad(stage& stage, model_maker& editor);
void add_size_pad(stage& stage, model_maker& editor);

}  // namespace brackwind
