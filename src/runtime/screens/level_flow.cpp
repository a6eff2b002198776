/*
 * Moves a run from level to level by setting the current level and asking the stage for the room
 * that builds it. Roles are turned into levels by list position, while a level's own role is read
 * from its name. Finishing a level saves progress and carried state before the switch; the back
 * button leads to the editor or a step nearer the title.
 */
#include "runtime/screens/level_flow.h"

#include <utility>

#include "core/ui/notices.h"
#include "runtime/screens/game_progress.h"

namespace brackwind {
namespace {

bool has_level_selector(const app_state& app) {
    return app.project_store.settings_props().flag("level_selector");
}

class_level* next_game_level(const app_state& app) {
    const auto& current = app.game_run_state.current_game_level;
    const int index = current ? current->index : 0;
    for (const auto& level : app.project_store.levels) {
        if (level->index > index) return level.get();
    }
    return find_game_level(app, level_role::WIN);
}

void leave_test_run(stage& stage, level_editor_state& editor) {
    editor.led_3d_mode = false;
    // Reads the flag and clears it at once, so that the next test does not count as one of the
    // whole game unless it is set again.
    const bool whole_game = std::exchange(editor.led_full_test, false);
    stage.enter(whole_game ? room::room_level_manager : room::room_level_editor);
}

// Places in the list count as well as names, so that no game can keep its player in by misnaming its levels.
void step_back_in_game(stage& stage, app_state& app) {
    const class_level* const current = app.game_run_state.current_game_level.get();
    class_level* const title = find_game_level(app, level_role::TITLE);
    class_level* const selector = find_game_level(app, level_role::LEVELSELECTOR);
    if (!current || current == title || system_role_of(*current) == level_role::TITLE) {
        app.game_run_state.LAST_ROOM = room::room_gameplay;
        return stage.enter(room::room_restart_menu);
    }
    // From a played level the way leads to the selector if the game has one; from the selector,
    // the win or the game over level it leads to the title. The pointer overload leaves
    // `last_game_level` alone, by which the selector decides what is open.
    const bool played_level = !system_role_of(*current) && current != selector;
    start_level_run(stage, app, played_level && has_level_selector(app) ? selector : title);
}

}  // namespace

class_level* find_game_level(const app_state& app, level_role role) {
    // `NEXT` is not a place in the list, so it must be handled before the role is used as an
    // index.
    if (role == level_role::NEXT) return next_game_level(app);
    const auto& levels = app.project_store.levels;
    if (const auto* level = find_row(levels, static_cast<int>(role))) return level->get();
    return levels.empty() ? nullptr : levels.front().get();
}

std::optional<level_role> system_role_of(const class_level& level) {
    for (int position = 0; position < system_level_count; ++position) {
        if (level.name == system_levels[position].name) return static_cast<level_role>(position);
    }
    return std::nullopt;
}

void start_level_run(stage& stage, app_state& app, class_level* level) {
    if (!level) return;
    app.game_run_state.current_game_level = level;
    stage.enter(room::room_gameplay_init);
}

void start_level_run(stage& stage, app_state& app, level_role role) {
    // A way out that was taken earlier in this frame, such as the back key, holds.
    if (stage.next_room()) return;
    // Looked up while the old level is still current, since `NEXT` counts from it.
    class_level* const level = find_game_level(app, role);
    app.game_run_state.last_game_level = level;
    start_level_run(stage, app, level);
}

void start_game(stage& stage, app_state& app) {
    app.game_run_state.game_score = 0;
    app.game_run_state.game_lives = 3;
    start_level_run(stage, app, has_level_selector(app) ? level_role::LEVELSELECTOR : level_role::NEXT);
}

void level_finish_touched(stage& stage, app_state& app) {
    game_run_state& game = app.game_run_state;
    // Once the run has been left in this frame, the current level is no longer the one that was played.
    if (stage.next_room() || !game.current_game_level) return;

    game.last_game_level = game.current_game_level;
    outcome saved = store_max_completed_level(app, *game.last_game_level);
    // Runs even if the first save failed; both outcomes end up in one report.
    saved &= store_carried_state(app, *game.last_game_level);
    report(stage, saved);

    // After the last level there is nothing left to choose, so the win level follows directly even
    // in a game with a selector.
    class_level* const next = find_game_level(app, level_role::NEXT);
    const bool chooses = has_level_selector(app) && next != find_game_level(app, level_role::WIN);
    start_level_run(stage, app, chooses ? find_game_level(app, level_role::LEVELSELECTOR) : next);
}

void level_back_button(stage& stage, app_state& app) {
    if (app.game_run_state.game_mode == game_mode::play) return step_back_in_game(stage, app);
    leave_test_run(stage, app.level_editor_state);
}

}  // namespace brackwind
