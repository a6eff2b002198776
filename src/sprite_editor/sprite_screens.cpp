/*
 * Builds the three texture screens: the grid of tiles, the editor and the browser for image files.
 * They hand over through app_state rather than to each other: the grid fills the canvas by way of
 * edit_tile, the browser replaces it with a picked image, and the editor works on what it finds
 * there.
 */
#include "sprite_editor/sprite_screens.h"

#include "core/ui/back_to_menu.h"
#include "core/ui/folder_browser.h"
#include "core/ui/header_bar.h"
#include "core/ui/tile_grid.h"
#include "sprite_editor/canvas/canvas_operations.h"
#include "sprite_editor/current_color_button.h"
#include "sprite_editor/editor_panels.h"
#include "sprite_editor/loupe.h"
#include "sprite_editor/quick_palette.h"
#include "sprite_editor/sprite_editor.h"
#include "sprite_editor/tile_changes.h"
#include "sprite_editor/tool_bar.h"

namespace brackwind {
namespace {

// The back button also answers the back key. The callbacks refer to the stage and the app
// themselves, so both must outlive the buttons.
void add_tile_buttons(stage& stage, app_state& app) {
    constexpr rect both = side_button_area(0);
    // The width is halved less 1, and the right half is moved to end where the whole area ends:
    // for a width of 80 they are 39 each, with 2 between them.
    constexpr rect left_half{both.x, both.y, both.w / 2 - 1, both.h};
    stage
        .add<button>("btn_sprite_editor_back", rect{both.x, theme::gap, both.w, 48},
                     button_look{.symbol = icon::arrow_left}, [&] { sed_back_button(stage, app); })
        .also_on_back_key();
    // Both steps store the present tile before another one is loaded, and they wrap around at the
    // ends of the tile range.
    stage.add<button>("sed_prev_texture", left_half, button_look{.symbol = icon::skip_previous},
                      [&] { step_to_tile(stage, app, -1); });
    stage.add<button>("sed_next_texture", left_half.moved({both.w - left_half.w, 0}),
                      button_look{.symbol = icon::skip_next}, [&] { step_to_tile(stage, app, 1); });
}

}  // namespace

void build_sprite_manager(stage& stage, app_state& app) {
    stage.add<header_bar>("TEXTURES").back("btn_sprite_manager_back", [&] { back_to_menu(stage); });
    // The grid gets the address of the scroll position, so that it can outlast the screen in app.
    add_tile_grid(stage, app,
                  {.list_name = "sprite_manager_main",
                   .button_name = "sprite_manager_button",
                   .memory = &app.scroll_memory.sprite_manager_last_scroll},
                  [&](int tile) { edit_tile(stage, app, tile); });
}

void build_sprite_editor(stage& stage, app_state& app) {
    add_editor_panels(stage, app.editor_selection.current_sprite);
    canvas_editor& editor = stage.add<sprite_editor>(app).editor;
    add_loupe(stage, editor);
    add_quick_palette(stage, app);
    add_tile_buttons(stage, app);
    add_tool_bar(stage, app, editor);
    add_current_color_button(stage, app);
}

void build_image_browser(stage& stage, app_state& app) {
    // Serves as the way back both for the browser itself and for a finished pick.
    const room caller = app.picker_callback_state.selector_caller_room;
    const folder_browser_options options{.stem = "sed_open_texture",
                                         .file_entry_name = "sed_open_texture_image",
                                         .title = "OPEN IMAGE",
                                         .thumbnail_size = point{100, 100},
                                         .back_to = caller};
    add_folder_browser(stage, app, options, [&stage, &app, caller](const path& file) {
        // Only a loaded image replaces the canvas; either way the browser is left. The canvas has
        // to be set before the room is entered, since the editor renders it while it is being
        // built.
        if (const auto picked = load_picked_image(stage, file))
            app.sprite_editor_state.sprite_editor_texture_data = canvas_from_image(*picked);
        stage.enter(caller);
    });
}

}  // namespace brackwind
