/*
 * Sets up the app state for a run and then starts it, in that order, so that the run finds its
 * flags, weapons, score and health ready. led_static tells the 3D edit from the two tests.
 */
#include "level_editor/editor_runs.h"

#include "runtime/actors/player.h"
#include "runtime/screens/level_flow.h"

namespace brackwind {
namespace {

constexpr int test_ammunition = 25;
constexpr double first_camera_place = 200;

void start_afresh(stage& stage, app_state& app, class_level& level) {
    game_run_state& game = app.game_run_state;
    game.last_game_level = level;
    game.game_score = 0;
    game.game_health = full_health;
    start_level_run(stage, app, &level);
}

}  // namespace

// Overwrites the weapon slots of the run state, whatever they held before.
void start_level_test(stage& stage, app_state& app, class_level& level) {
    app.level_editor_state.led_static = false;
    for (weapon_slot& slot : app.game_run_state.weapons) {
        slot.enabled = 1;
        slot.ammo = slot.ammo_loaded = test_ammunition;
    }
    start_afresh(stage, app, level);
}

void start_game_test(stage& stage, app_state& app) {
    class_level* const title = find_game_level(app, level_role::TITLE);
    if (!title) return;
    app.level_editor_state.led_static = false;
    app.level_editor_state.led_full_test = true;
    start_level_run(stage, app, title);
}

void start_3d_edit(stage& stage, app_state& app, class_level& level) {
    level_editor_state& editor = app.level_editor_state;
    // Both at -1 means that the camera has no place yet. Any other pair is kept, so the 3D edit
    // resumes where it was left.
    if (editor.led_camera_x == -1 && editor.led_camera_y == -1)
        editor.led_camera_x = editor.led_camera_y = first_camera_place;
    editor.led_static = true;
    start_afresh(stage, app, level);
}

}  // namespace brackwind
