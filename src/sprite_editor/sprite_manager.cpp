/*
 * Shows the project's tiles in a grid and opens the tapped one through edit_tile, which fills the
 * canvas before the editor is entered. The grid's scroll position is kept in app, outside the
 * screen.
 */
#include "sprite_editor/sprite_screens.h"

#include "core/ui/back_to_menu.h"
#include "core/ui/header_bar.h"
#include "core/ui/tile_grid.h"
#include "sprite_editor/tile_changes.h"

namespace brackwind {

void build_sprite_manager(stage& stage, app_state& app) {
    stage.add<header_bar>("TEXTURES").back("btn_sprite_manager_back", [&] { back_to_menu(stage); });
    add_tile_grid(stage, app,
                  {.list_name = "sprite_manager_main",
                   .button_name = "sprite_manager_button",
                   .memory = &app.scroll_memory.sprite_manager_last_scroll},
                  [&](int tile) { edit_tile(stage, app, tile); });
}

}  // namespace brackwind
