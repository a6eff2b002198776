/*
 * Hands the step's notes to the stage: a noted sound is a row in the system tables, looked up as
 * it is played, and an outcome other than the two tested changes no screen.
 */
#include "runtime/screens/run_notes.h"

#include "core/state/app_state.h"
#include "platform/stage/stage.h"
#include "runtime/actors/world.h"
#include "runtime/screens/level_flow.h"

namespace brackwind {

void play_noted_sounds(stage& stage, const app_state& app, const world& actors) {
    for (const int row : actors.sounds)
        snd(stage.device().audio, actors.game, app.system_tables.sound_in_row(row));
}

void follow_outcome(stage& stage, app_state& app, const world& actors) {
    if (actors.outcome == run_outcome::level_finished) level_finish_touched(stage, app);
    if (actors.outcome == run_outcome::game_over) start_level_run(stage, app, level_role::GAMEOVER);
}

}  // namespace brackwind
