/*
 * Keeps two things in files for an installed game: the highest finished level, and a grid with one
 * row of carried game state per level. Reads and writes ask `played_game_files` first and touch no
 * file without it, so callers need not check the mode. One visitor sets the order of a row's cells
 * for saving and restoring alike, and the grid in memory is refreshed from the file before either.
 */
#include "runtime/screens/game_progress.h"

#include <algorithm>

namespace brackwind {
namespace {

// Calls `visit` with each carried value and its cell of the row.
template <class game_type, class row_type, class function>
void for_each_column(game_type& game, row_type& row, function visit) {
    // Lives, health and score take cells 0 to 2; then come `enabled` of the weapons, their `ammo`
    // and their `ammo_loaded`. With n weapons, the `ammo` of slot 1 is cell 3 + n + 1. Stored
    // files rely on this order.
    auto cell = row.begin();
    for (auto* value : {&game.game_lives, &game.game_health, &game.game_score}) visit(*value, *cell++);
    for (const auto field : {&weapon_slot::enabled, &weapon_slot::ammo, &weapon_slot::ammo_loaded}) {
        for (auto& slot : game.weapons) visit(slot.*field, *cell++);
    }
}

// Rows that the file lacks, as when a game was installed again with more levels, stay a new game's.
void load_carried_state(const path& file, carried_state_grid& grid) {
    const carried_state_grid stored = read_carried_state(file);
    // The grid must have its size already; surplus rows in the file are dropped.
    std::copy_n(stored.begin(), std::min(stored.size(), grid.size()), grid.begin());
}

}  // namespace

std::optional<installed_game_files> played_game_files(const app_state& app) {
    const game_run_state& game = app.game_run_state;
    if (game.game_mode != game_mode::play || !game.GAME_ID) return std::nullopt;
    return installed_game_files(app.app_identity.app_path, *game.GAME_ID);
}

std::optional<int> max_completed_level(const app_state& app) {
    const auto files = played_game_files(app);
    if (!files) return std::nullopt;
    return read_level_progress(files->progress).value_or(0);
}

outcome store_max_completed_level(const app_state& app, const class_level& level) {
    const auto files = played_game_files(app);
    if (!files) return outcome::done();
    const auto progress = read_level_progress(files->progress);
    if (!progress || level.index <= *progress) return outcome::done();
    return write_level_progress(files->progress, level.index);
}

carried_state_row carried_state_of(const game_run_state& game) {
    carried_state_row row{};
    for_each_column(game, row, [](int value, int& cell) { cell = value; });
    return row;
}

outcome store_carried_state(app_state& app, const class_level& finished) {
    game_run_state& game = app.game_run_state;
    const auto files = played_game_files(app);
    const int next_index = finished.index + 1;
    carried_state_row* const row = find_row(game.GAME_VARS, next_index);
    // The last row is not filled here: with 10 levels, a next index of 9 ends the call.
    if (!files || !row || next_index >= std::ssize(app.project_store.levels) - 1) return outcome::done();

    // The whole grid goes back to the file, so its other rows must be read first. The copy is made
    // in place, which keeps `row` valid.
    load_carried_state(files->carried_state, game.GAME_VARS);
    *row = carried_state_of(game);
    return write_carried_state(files->carried_state, game.GAME_VARS);
}

void restore_carried_state(app_state& app, const class_level& level) {
    game_run_state& game = app.game_run_state;
    const auto files = played_game_files(app);
    const carried_state_row* const row = find_row(game.GAME_VARS, level.index);
    if (!files || !row || level.index == 0) return;

    load_carried_state(files->carried_state, game.GAME_VARS);
    for_each_column(game, *row, [](int& value, int cell) { value = cell; });
}

}  // namespace brackwind
