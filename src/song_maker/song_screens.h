// The screens on which a project's songs are listed and composed.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

void build_song_manager(stage& stage, app_state& app);
// The composer, for `current_song`.
void build_song_maker(stage& stage, app_state& app);

}  // namespace brackwind
