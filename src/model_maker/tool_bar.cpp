// The controls along the top of the block editor.
#include "core/storage/model_export.h"
#include "core/ui/button.h"
#include "core/ui/name_dialog.h"
#include "core/ui/notices.h"
#include "model_maker/editor_controls.h"
#include "model_maker/editor_exits.h"
#include "model_maker/model_camera.h"

namespace brackwind {
namespace {

button_look tool_look(std::string caption, icon symbol) {
    return {.caption = std::move(caption), .symbol = symbol, .stacked = true};
}

// `way` is copied into the action, but the camera state is held by reference and must outlive the
// button. The action takes no account of elapsed time: it calls `zoom_camera` once per run, and
// holding the button repeats it.
void add_zoom_button(stage& stage, std::string name, rect bounds, button_look look, model_maker_state& state,
                     zoom way) {
    stage.add<button>(std::move(name), bounds, std::move(look), [&state, way] { zoom_camera(state, way); })
        .acting_while_held();
}

// The export runs only from the dialog's callback, once there is a name. What `export_model`
// returns goes straight to `report`, which tells the user.
void ask_to_export(stage& stage, const app_state& app, const class_model& model) {
    ask_for_filename(stage, app.app_settings, [&](const std::string& name) {
        report(stage, export_model(app.app_identity.app_path, name, model));
    });
}

}  // namespace

// The buttons keep references to `app` and `model`, so both must outlive the screen.
void add_tool_bar(stage& stage, app_state& app, class_model& model) {
    model_maker_state& state = app.model_maker_state;

    add_zoom_button(stage, "model_maker_zoom_out", rect::spanning(8, 11, 60, 63),
                    tool_look("Out", icon::magnify_minus), state, zoom::out);
    add_zoom_button(stage, "model_maker_zoom_in", rect::spanning(71, 11, 123, 63),
                    tool_look("In", icon::magnify_plus), state, zoom::in);
    // The lit state is read from `mm_grid` itself and not kept in the button, so the two cannot
    // disagree.
    stage
        .add<button>("model_maker_grid", rect::spanning(141, 11, 193, 63), tool_look("Grid", icon::grid),
                     [&] { state.mm_grid = !state.mm_grid; })
        .selected_when([&] { return state.mm_grid; });
    stage.add<button>("model_maker_export", rect::spanning(211, 10, 263, 62),
                      tool_look("Export", icon::export_), [&] { ask_to_export(stage, app, model); });
    // The dialog is given `model.name` to edit, and the caption is read from the same string, so a
    // new name needs no further update.
    stage
        .add<button>("model_maker_name", rect::spanning(281, 15, 570, 58),
                     button_look{.symbol = icon::pencil, .style = button_style::field, .text_size = 21},
                     [&] { ask_for_title(stage, app.app_settings, "Name of the model?", model.name); })
        .caption_from([&] { return model.name; });
    // The button and the back key share one action, so both ways out pass through `leave_editor`.
    stage
        .add<button>("model_maker_back", rect{758, 8, 194, 48}, button_look{"Models", icon::arrow_left},
                     [&] { leave_editor(stage, app.project_store, model); })
        .also_on_back_key();
}

}  // namespace brackwind
