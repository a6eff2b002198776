/*
 * Stores the canvas before a tile is left and loads the next one before the editor is entered. A
 * failed save is reported but does not stop the change.
 */
#include "sprite_editor/tile_changes.h"

#include "core/storage/project_savers.h"
#include "core/ui/notices.h"
#include "sprite_editor/texture_transfer.h"

namespace brackwind {

void edit_tile(stage& stage, app_state& app, int tile) {
    load_canvas_from_tile(app, tile);
    stage.enter(room::room_sprite_editor);
}

void step_to_tile(stage& stage, app_state& app, int by) {
    report(stage, sed_store_current_sprite(app));
    // Adding the count keeps the remainder from going negative: from tile 0, a step of -1 leads to
    // the last one.
    edit_tile(stage, app,
              (app.editor_selection.current_sprite + by + editable_tile_count) % editable_tile_count);
}

void sed_back_button(stage& stage, app_state& app) {
    outcome saved = sed_store_current_sprite(app);
    // The icon is saved even if the tile was not.
    saved &= save_game_icon(app.project_store);
    report(stage, saved);
    stage.enter(room::room_sprite_manager);
}

}  // namespace brackwind
