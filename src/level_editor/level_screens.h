// The screens on which levels are managed and laid out.
#pragma once

namespace brackwind {

class stage;
struct app_state;

void build_level_manager(stage& stage, app_state& app);
void build_level_properties(stage& stage, app_state& app);
void build_level_editor(stage& stage, app_state& app);
void build_object_palette(stage& stage, app_state& app);
void build_level_texture_picker(stage& stage, app_state& app);

// The view of a level run that has no player. In the 3D edit mode it comes with that mode's controls.
void add_edit_camera(stage& stage, app_state& app);

}  // namespace brackwind
