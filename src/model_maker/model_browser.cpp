// The screen on which a model export file is picked and imported.
#include "core/storage/model_export.h"
#include "core/ui/folder_browser.h"
#include "model_maker/model_screens.h"

namespace brackwind {
namespace {

void import_file(stage& stage, project_store& store, const path& file) {
    // A file that has vanished since the folder was listed is passed over without a message.
    if (!file_exists(file)) return;
    // A failed read goes on as empty text, so the export reader alone decides whether there is a
    // model to import.
    if (const auto exported = read_model_export(read_file(file).value_or("")))
        import_model(store, *exported);
    else
        stage.show_message("This model could not be read.");
}

}  // namespace

void build_model_browser(stage& stage, app_state& app) {
    add_folder_browser(stage, app,
                       {.stem = "model_browser",
                        .file_entry_name = "model_browser_model",
                        .title = "IMPORT MODEL",
                        .extensions = {model_export_extension},
                        .file_symbol = icon::cube_outline,
                        .has_refresh = false,
                        .back_to = room::room_model_manager},
                       [&](const path& file) {
                           // The import comes before the change of room, because the manager lists
                           // the models that the store holds when its screen is built. A file that
                           // could not be read leads there too.
                           import_file(stage, app.project_store, file);
                           stage.enter(room::room_model_manager);
                       });
}

}  // namespace brackwind
