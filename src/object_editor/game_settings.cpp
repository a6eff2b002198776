// The screen on which the game settings are edited.
#include "core/storage/project_savers.h"
#include "core/ui/back_to_menu.h"
#include "core/ui/header_bar.h"
#include "core/ui/notices.h"
#include "object_editor/header_tab.h"
#include "object_editor/object_screens.h"
#include "object_editor/sheet/property_sheet.h"

namespace brackwind {

void build_game_settings(stage& stage, app_state& app) {
    add_property_sheet(stage, app, "game_settings", *app.project_store.settings,
                       app.scroll_memory.game_settings_last_scroll);
    stage.add<header_bar>(std::string(class_settings::object_type)).back("btn_game_settings_back", [&] {
        // The settings are saved on the way out. The outcome is reported first, and the menu
        // follows whether or not the save worked.
        report(stage, save_settings(app.project_store));
        back_to_menu(stage);
    });
    // The captures reach the stage and the app state themselves, not locals of this function, so
    // the action can run long after the build has returned.
    const auto edit_controller = [&] {
        // Must be set before the room changes: it is the field from which the HUD editor and the
        // pickers take their way back.
        app.picker_callback_state.selector_caller_room = room::room_game_settings;
        stage.enter(room::room_controller_editor);
    };
    stage
        .add<header_tab>("btn_controller_editor", 542, 251,
                         button_look{"Controller editor", icon::gamepad_variant}, edit_controller)
        .acting_on_press();
}

}  // namespace brackwind
