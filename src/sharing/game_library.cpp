// The library: the installed games, to play and to uninstall.
#include "core/ui/header_bar.h"
#include "core/ui/list_looks.h"
#include "core/ui/notices.h"
#include "sharing/play_loader.h"
#include "sharing/sharing_screens.h"

namespace brackwind {
namespace {

constexpr float least_game_row_top = 70;

// The id is captured by value because the answer comes after this call has returned. The folder is
// kept by reference, so it has to be the one in the app state and not a local copy.
void ask_to_uninstall(stage& stage, const app_folder& folder, const plain_file_name& game_id) {
    stage.ask("UNINSTALL THIS GAME?", [&stage, &folder, game_id] {
        report(stage, uninstall_game(folder, game_id));
        // The rows are built once from the installed games, so the screen is started again to show
        // what is left. This happens after a failed uninstall too.
        stage.restart_screen();
    });
}

void add_row(stage& stage, app_state& app, drag_list& list, float top, const installed_game& game) {
    const app_folder& folder = app.app_identity.app_path;
    const row_content content{
        game.title, "created by " + game.developer,
        load_row_icon(stage.device().graphics, installed_game_files(folder, game.id).icon)};
    // The loader gets the row's content as its heading, with the icon that is already loaded, so
    // it has no need to read the file again.
    list.add_entry(
        "play_game_button", {10, top, 844, row_height}, least_game_row_top,
        [content](painter& paint, rect area, bool held) { draw_row(paint, area, content, held); },
        [&stage, &app, game, content] { stage.add<play_loader>(app, game, content); });
    add_row_delete_button(list, "play_game_delete_button", top,
                          [&stage, &folder, id = game.id] { ask_to_uninstall(stage, folder, id); });
}

}  // namespace

void build_game_library(stage& stage, app_state& app) {
    const auto games = list_installed_games(app.app_identity.app_path);
    // The lowest offset is the list's height less that of its rows, so it goes below zero once the
    // rows are taller than the list.
    auto& list = stage.add<drag_list>(
        "play_game_main", app.touch_state, list_height - row_pitch * games.size(),
        drag_list_options{.empty_note = "The games that you download or make will be listed here."});
    for (float top = list_top; const installed_game& game : games) {
        add_row(stage, app, list, top, game);
        top += row_pitch;
    }

    auto& header = stage.add<header_bar>("PLAY A GAME");
    header.back("btn_play_game_back", [&] {
        // Back does nothing while a loader is on the stage, so a game is not left halfway through
        // its loading.
        if (!stage.first<play_loader>()) stage.enter(room::room_start);
    });
    header.action("btn_play_game_download", {"Download games", icon::download, button_style::primary}, [&] {
        // The browser starts at the beginning of the public games, not where it was last left.
        app.server_browsing_state.PUBLIC_GAMES_OFFSET = 0;
        stage.enter(room::room_download_games);
    });
}

}  // namespace brackwind
