// The composer's two players, each with a play and a stop button. At most one runs, and either stop button
// ends it. They read the song as it is being edited, and sound whatever the sound and music switches say.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

// Its player loops whichever sheet is shown.
void add_sheet_player_buttons(stage& stage, app_state& app, const class_song& song);
// Its player loops the sequence, and shows each sheet as it comes to it.
void add_song_player_buttons(stage& stage, app_state& app, const class_song& song);

}  // namespace brackwind
