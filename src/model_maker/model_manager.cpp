// The grid of the project's models.
#include "core/storage/project_savers.h"
#include "core/ui/back_to_menu.h"
#include "core/ui/header_bar.h"
#include "core/ui/list_looks.h"
#include "core/ui/notices.h"
#include "model_maker/model_screens.h"

namespace brackwind {

// Lists the models as the store holds them on entry. Nothing here adds a row later: creating and
// importing both lead to another room, and coming back builds the list anew.
void build_model_manager(stage& stage, app_state& app) {
    project_store& store = app.project_store;
    const auto edit = [&](class_model& model) {
        // Must be set before the room changes, because build_model_maker reads it and turns back
        // when it is null.
        app.editor_selection.current_model = model;
        stage.enter(room::room_model_maker);
    };

    const int count = static_cast<int>(store.models.size());
    auto& list = stage.add<drag_list>(
        "model_manager_main", app.touch_state, list_height - named_cell_layout.content_height(count),
        drag_list_options{.memory = &app.scroll_memory.model_manager_last_scroll,
                          .empty_note = "The models that you build from blocks will be listed here."});
    for (int number = 0; number < count; ++number) {
        class_model& model = *store.models[number];
        // The press comes after this function has returned, so the row keeps its own copy of
        // `edit`; what that refers to, the app and the stage, outlives the function.
        list.add_entry("model_manager_button", named_cell_layout.cell(number), least_row_top,
                       named_cell(icon::cube_outline, theme::blue, model.name),
                       [edit, &model] { edit(model); });
    }

    auto& header = stage.add<header_bar>("MODELS");
    header.back("model_manager_back", [&] {
        // A model made or imported here is written at the latest on this way out.
        report(stage, save_models(store));
        back_to_menu(stage);
    });
    header.action("btn_model_manager_create", {"New model", icon::plus, button_style::primary},
                  [edit, &store] { edit(append(store.models, store.make_model())); });
    header.action("btn_model_manager_import", {"Import", icon::import},
                  [&] { stage.enter(room::room_model_browser); });
}

}  // namespace brackwind
