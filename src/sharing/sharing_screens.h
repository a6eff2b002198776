// The screens of the game library and of everything that talks to the game server.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

void build_game_library(stage& stage, app_state& app);
void build_game_browser(stage& stage, app_state& app);
void build_sharing_center(stage& stage, app_state& app);
void build_publish_screen(stage& stage, app_state& app);
void build_published_games(stage& stage, app_state& app);
void build_video_tutorials(stage& stage, app_state& app);

}  // namespace brackwind
