// The groups of controls on the block editor's screen. Each is handed the records that it works on.
#pragma once

#include "model_maker/model_maker.h"

namespace brackwind {

// Along the top: zoom, grid, export, the model's name, and back.
void add_tool_bar(stage& stage, app_state& app, class_model& model);

// The column in which the block rows scroll, and the two buttons above them.
void add_list_controls(stage& stage, model_maker& editor, const class_model& model);

// Down the right side.
void add_block_panel(stage& stage, app_state& app, model_maker& editor, const class_model& model);
void add_model_panel(stage& stage, project_store& store, model_maker& editor, class_model& model);
void add_box_panel(stage& stage, model_maker& editor, class_model& model);

// Under the preview.
void add_move_pad(stage& stage, model_maker& editor, const class_model& model,
                  const model_maker_state& camera);
void add_size_pad(stage& stage, model_maker& editor, class_model& model);

}  // namespace brackwind
