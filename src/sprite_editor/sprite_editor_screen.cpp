/*
 * Puts the editor screen together from its parts. The sprite_editor object comes early because the
 * loupe and the tool bar work on its editing state, and the tool bar on its view as well. The
 * buttons at the side leave the tile through functions that store the canvas first.
 */
#include "sprite_editor/sprite_screens.h"

#include "core/ui/button.h"
#include "sprite_editor/current_color_button.h"
#include "sprite_editor/editor_panels.h"
#include "sprite_editor/loupe.h"
#include "sprite_editor/quick_palette.h"
#include "sprite_editor/sprite_editor.h"
#include "sprite_editor/tile_changes.h"
#include "sprite_editor/tool_bar.h"

namespace brackwind {
namespace {

void add_tile_buttons(stage& stage, app_state& app) {
    constexpr rect both = side_button_area(0);
    // Each half gives up 1, which leaves a gap of 2. With a width of 100, the left one covers 0 to
    // 49 and the right one 51 to 100.
    constexpr rect left_half{both.x, both.y, both.w / 2 - 1, both.h};
    stage
        .add<button>("btn_sprite_editor_back", rect{both.x, theme::gap, both.w, 48},
                     button_look{.symbol = icon::arrow_left}, [&] { sed_back_button(stage, app); })
        .also_on_back_key();
    stage.add<button>("sed_prev_texture", left_half, button_look{.symbol = icon::skip_previous},
                      [&] { step_to_tile(stage, app, -1); });
    stage.add<button>("sed_next_texture", left_half.moved({both.w - left_half.w, 0}),
                      button_look{.symbol = icon::skip_next}, [&] { step_to_tile(stage, app, 1); });
}

}  // namespace

void build_sprite_editor(stage& stage, app_state& app) {
    add_editor_panels(stage, app.editor_selection.current_sprite);
    // The references taken from it stay in use after this function, so the object has to live as
    // long as the parts built on it.
    sprite_editor& canvas = stage.add<sprite_editor>(app);
    canvas_editing& editing = canvas.editing;
    add_loupe(stage, editing);
    add_quick_palette(stage, app);
    add_tile_buttons(stage, app);
    add_tool_bar(stage, app, editing, canvas.view);
    add_current_color_button(stage, app);
}

}  // namespace brackwind
