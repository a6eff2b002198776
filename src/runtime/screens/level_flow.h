// Which level follows which, and the ways from one level run to the next and out of a run.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

// The first four are the positions of the system levels in the level list.
enum class level_role { TITLE, LEVELSELECTOR, WIN, GAMEOVER, NEXT };

// NEXT is the first level in list order whose index is above the current level's, or else WIN.
// Where a damaged game lacks a system level its first level stands in; null only when it has none at all.
class_level* find_game_level(const app_state& app, level_role role);

// The system level that a run takes `level` for, by its name. Nothing for a level that is played.
std::optional<level_role> system_role_of(const class_level& level);

// Makes `level` the current one and starts its run. Without a level nothing happens.
void start_level_run(stage& stage, app_state& app, class_level* level);
// The same for the level of a role, which also becomes `last_game_level`: a death, the way home.
void start_level_run(stage& stage, app_state& app, level_role role);

// From the title screen to the level selector or the first level, with a new score and new lives.
void start_game(stage& stage, app_state& app);
// Records the progress and goes on to the next level, the level selector or the win screen.
void level_finish_touched(stage& stage, app_state& app);
// Back to the editor from a test; in an installed game one step towards its title screen, and out from there.
void level_back_button(stage& stage, app_state& app);

}  // namespace brackwind
