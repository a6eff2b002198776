// The only way to close the open project or game.
#include "core/menus/menus.h"
#include "core/ui/card_button.h"
#include "core/ui/grid_layout.h"
#include "core/ui/header_bar.h"

namespace brackwind {

// Only the wording depends on whether a level is being played; the three buttons do the same work
// in both cases.
void build_restart_menu(stage& stage, app_state& app) {
    constexpr grid_layout layout{{24, 224}, {312, 0}, 3, {288, 240}};
    const bool playing = app.game_run_state.game_mode == game_mode::play;
    stage.add<header_bar>(playing ? "LEAVE THE GAME?" : "LEAVE THE PROJECT?");
    // LAST_ROOM is read when the button is pressed and not when the menu is built, because the
    // lambda holds a reference to the app state.
    stage.add<card_button>("btn_restart_cancel", layout.cell(0),
                           card_look{icon::arrow_left, theme::green, "Cancel",
                                     playing ? "Go back to the game" : "Go back to the project"},
                           [&] { stage.enter(app.game_run_state.LAST_ROOM); });
    stage.add<card_button>("btn_restart_app", layout.cell(1),
                           card_look{icon::reload, theme::amber, "Restart", "Go to the start menu"}, [&] {
                               // Of the three choices only this one cleans the textures, and it
                               // does so before it asks for the restart.
                               stage.device().graphics.clean_textures();
                               stage.restart_app();
                           });
    stage.add<card_button>("btn_restart_exit", layout.cell(2),
                           card_look{icon::power, theme::red, "Exit", "Close Brackwind"},
                           [&] { stage.end_app(); });
}

}  // namespace brackwind
