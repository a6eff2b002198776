// The ways out of the block editor. All but the texture picker save every model and end in the model manager.
#pragma once

#include "model_maker/model_maker.h"

namespace brackwind {

// The back button and the back key. A box that is fitted automatically is fitted first.
void leave_editor(stage& stage, const project_store& store, class_model& model);
// The copy is saved with the rest; the editor's model stays the chosen one.
void duplicate_model_and_leave(stage& stage, project_store& store, const class_model& model);
// Asks first. The model leaves its list and its files at once, and ends with the editor.
void ask_to_delete_model(stage& stage, model_maker& editor, project_store& store, const class_model& model);
// For the selected block, which the editor selects again when the picker comes back to it.
void open_texture_picker(stage& stage, picker_callback_state& pickers);

}  // namespace brackwind
