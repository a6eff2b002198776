// The screens from start-up to the hub of the open project.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

void build_first_screen(stage& stage, app_state& app);
// Runs start-up.
void build_title_screen(stage& stage, app_state& app);
void build_start_menu(stage& stage, app_state& app);
void build_editor_start(stage& stage, app_state& app);
void build_project_list(stage& stage, app_state& app);
void build_new_project(stage& stage, app_state& app);
void build_create_game_menu(stage& stage, app_state& app);
void build_global_settings(stage& stage, app_state& app);
void build_restart_menu(stage& stage, app_state& app);

}  // namespace brackwind
