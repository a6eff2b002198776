// The screen on which one object type is edited, cloned or deleted.
#include "core/storage/project_savers.h"
#include "core/ui/header_bar.h"
#include "core/ui/notices.h"
#include "object_editor/header_tab.h"
#include "object_editor/object_screens.h"
#include "object_editor/sheet/property_sheet.h"

namespace brackwind {
namespace {

bool is_player(const object_record& object) {
    return object.kind == object_class::class_fps_player;
}

// The object manager follows even when the save failed. The outcome is reported before the room
// changes.
void leave(stage& stage, const outcome& saved) {
    report(stage, saved);
    stage.enter(room::room_object_manager);
}

void ask_to_delete(stage& stage, app_state& app, const object_record& object) {
    // Needed although the button is dimmed for the player, since dimming alters its look and this
    // check is what refuses the deletion.
    if (is_player(object)) {
        stage.show_message("This object cannot be deleted.");
        return;
    }
    stage.ask("Deleting current object...Are you sure? No undo is available.", [&] {
        // Reset before leaving, so that the object manager does not open at an offset remembered
        // from a longer list.
        app.scroll_memory.object_manager_last_scroll = 0;
        app.scroll_memory.led_object_select_last_scroll = 0;
        leave(stage, delete_object(app.project_store, object));
    });
}

void ask_to_clone(stage& stage, project_store& store, const object_record& object) {
    if (is_player(object)) {
        stage.show_message("This object cannot be duplicated.");
        return;
    }
    stage.ask("Duplicate this object?", [&] {
        // The new record goes directly behind the original and takes over its properties; the rest
        // comes from make_object(). The list holds pointers to records, so `object` stays valid
        // while the list grows.
        insert_after(store.objects, object, store.make_object(object.kind)).props.copy_from(object.props);
        leave(stage, save_objects(store));
    });
}

}  // namespace

void build_object_editor(stage& stage, app_state& app) {
    // An object must have been selected before this room is entered, as the object manager does on
    // a tap.
    object_record& object = *app.editor_selection.current_object;
    add_property_sheet(stage, app, "object_editor", object, app.scroll_memory.object_editor_last_scroll);

    auto& header = stage.add<header_bar>(object.object_type);
    header.back("btn_object_editor_back", [&] { leave(stage, save_objects(app.project_store)); });
    // The answer is stored by value, so the buttons never read the record again, not even after it
    // has been deleted.
    const auto is_locked = [locked = is_player(object)] { return locked; };
    header.action("btn_object_editor_delete", icon::delete_, [&] { ask_to_delete(stage, app, object); })
        .dimmed_when(is_locked);
    header
        .action("btn_object_editor_clone", icon::content_copy,
                [&] { ask_to_clone(stage, app.project_store, object); })
        .dimmed_when(is_locked);
    if (!is_player(object)) return;
    stage.add<header_tab>("hud_editor_button", 480, 200, button_look{"HUD editor", icon::view_dashboard},
                          [&] {
                              // The HUD editor's Done button returns to this room.
                              app.picker_callback_state.selector_caller_room = room::room_object_editor;
                              stage.enter(room::room_hud_editor);
                          });
}

}  // namespace brackwind
