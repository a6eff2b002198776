// The grid of the project's object types.
#include "core/ui/back_to_menu.h"
#include "core/ui/header_bar.h"
#include "object_editor/object_cell.h"
#include "object_editor/object_screens.h"

namespace brackwind {

void build_object_manager(stage& stage, app_state& app) {
    // Points at records that the project store owns. Static types are left out, so this list can
    // be shorter than the store's.
    std::vector<object_record*> shown;
    for (const auto& object : app.project_store.objects) {
        if (!object->entry().is_static) shown.push_back(object.get());
    }
    auto& list = stage.add<drag_list>(
        "object_manager_main", app.touch_state,
        list_height - tile_layout.content_height(static_cast<int>(shown.size())),
        drag_list_options{
            .memory = &app.scroll_memory.object_manager_last_scroll,
            .empty_note = "The enemies, pickups and doors that you create will be shown here."});
    const object_cell_options cell{
        .name = "object_manager_button", .least_top = 72, .lone_preview_scale = 2.5f};
    // Counts only the shown objects, so the skipped static types leave no gaps in the grid.
    for (int number = 0; object_record * object : shown) {
        // `object` is captured by value because the loop variable is gone by the time of the tap.
        // The selection must be set before the room changes, since the object editor reads it
        // while it is built.
        add_object_cell(list, app.project_store, *object, number++, cell, [&, object] {
            app.editor_selection.current_object = object;
            stage.enter(room::room_object_editor);
        });
    }

    auto& header = stage.add<header_bar>("OBJECTS");
    header.back("btn_object_manager_back", [&] { back_to_menu(stage); });
    header.action("btn_object_manager_create", {"New object", icon::plus, button_style::primary},
                  [&] { stage.enter(room::room_create_object_type); });
}

}  // namespace brackwind
