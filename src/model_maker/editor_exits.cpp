/*
 * Each way out finishes its change to the model in memory first, then saves, reports how that went
 * and enters the next room.
 */
#include "model_maker/editor_exits.h"

#include "core/storage/project_savers.h"
#include "core/ui/notices.h"
#include "model_maker/model_editing.h"

namespace brackwind {
namespace {

void leave_after(stage& stage, const outcome& saved) {
    report(stage, saved);
    stage.enter(room::room_model_manager);
}

}  // namespace

void leave_editor(stage& stage, const project_store& store, class_model& model) {
    // `cmod` marks a box that is not to be fitted, so its sizes are saved as they stand.
    if (!model.cmod) fit_collision_box(model);
    leave_after(stage, save_models(store));
}

void duplicate_model_and_leave(stage& stage, project_store& store, const class_model& model) {
    duplicate_model(store, model);
    leave_after(stage, save_models(store));
}

void ask_to_delete_model(stage& stage, model_maker& editor, project_store& store, const class_model& model) {
    stage.ask("Deleting current model...Are you sure? No undo is available.", [&] {
        // The editor takes over the model that leaves the list, so `model` still refers to a
        // living object when delete_model reads it on the next line.
        editor.keep_until_the_end(take_out(store.models, model));
        leave_after(stage, delete_model(store, model));
    });
}

void open_texture_picker(stage& stage, picker_callback_state& pickers) {
    pickers.texture_selector_caller = room::room_model_maker;
    stage.enter(room::room_mm_texture_select);
}

}  // namespace brackwind
