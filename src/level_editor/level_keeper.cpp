/*
 * At the end of a screen the keeper looks at the room to come, and at the end of the app it saves
 * the current level, if one is set.
 */
#include "level_editor/level_keeper.h"

#include "core/storage/project_savers.h"
#include "core/ui/notices.h"

namespace brackwind {

level_keeper::level_keeper(brackwind::stage& stage, const app_state& app)
    : screen_object(stage, "level_keeper"), app_(app) {
    // Keeps it alive from one screen to the next.
    persistent = true;
}

void level_keeper::on_screen_end() {
    if (stage().next_room() == room::room_create_game_menu) remove();
}

void level_keeper::on_app_end() {
    if (const auto& level = app_.editor_selection.current_level)
        report(stage(), save_level_and_list_if_new(app_.project_store, *level));
}

}  // namespace brackwind
