/*
 * Prepares an installed game for play by creating its progress and carried state files where they
 * are missing and making the title level current.
 */
#include "runtime/screens/play_mode.h"

#include "runtime/screens/game_progress.h"
#include "runtime/screens/level_flow.h"

namespace brackwind {

outcome create_level_progress_file(const app_state& app) {
    const auto& game_id = app.game_run_state.GAME_ID;
    if (!game_id) return outcome::done();
    const path file = installed_game_files(app.app_identity.app_path, *game_id).progress;
    return file_exists(file) ? outcome::done() : write_level_progress(file, new_game_progress);
}

outcome begin_play_mode(app_state& app) {
    game_run_state& game = app.game_run_state;
    game.current_game_level = game.last_game_level = find_game_level(app, level_role::TITLE);
    // Must be set before `played_game_files` is asked, which returns nothing in another mode.
    game.game_mode = game_mode::play;
    // One identical row per level, taken from the state at this moment. Later reads of the file
    // fill only rows that exist here.
    game.GAME_VARS.assign(app.project_store.levels.size(), carried_state_of(game));

    const auto files = played_game_files(app);
    if (!files || file_exists(files->carried_state)) return outcome::done();
    return write_carried_state(files->carried_state, game.GAME_VARS);
}

}  // namespace brackwind
