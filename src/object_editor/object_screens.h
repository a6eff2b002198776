// The screens on which object types and the game settings are edited, and the pickers of their sheets.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

void build_object_manager(stage& stage, app_state& app);
void build_create_object(stage& stage, app_state& app);
void build_object_editor(stage& stage, app_state& app);
void build_hud_editor(stage& stage, app_state& app);

void build_game_settings(stage& stage, app_state& app);
void build_controller_editor(stage& stage, app_state& app);

void build_sprite_picker(stage& stage, app_state& app);
void build_sound_picker(stage& stage, app_state& app);
void build_font_picker(stage& stage, app_state& app);
void build_color_picker(stage& stage, app_state& app);
void build_song_picker(stage& stage, app_state& app);
void build_model_picker(stage& stage, app_state& app);
void build_image_picker(stage& stage, app_state& app);

}  // namespace brackwind
