// The app's screens.
#pragma once

namespace brackwind {

// Gives each screen a value that can be stored, so that one screen can note which other to return
// to, as the pickers and the restart menu do. The values count up from zero in the order listed,
// so a zero-initialised room is `room_app`, and fields that should start elsewhere name their
// room. The enum is scoped, so using a room as a number takes a cast.
enum class room {
    // Start-up and menus
    room_app,
    room_title,
    room_start,
    room_game_editor_start,
    room_open_project,
    room_create_game_2,
    room_create_game_menu,
    room_global_settings,
    room_restart_menu,

    // Level runs
    room_gameplay_init,
    room_gameplay,

    // Object editor
    room_object_manager,
    room_create_object_type,
    room_object_editor,
    room_game_settings,
    room_controller_editor,
    room_hud_editor,
    room_sprite_select,
    room_sound_select,
    room_font_select,
    room_color_select,
    room_song_select,
    room_model_select,
    room_image_select,

    // Level editor
    room_level_manager,
    room_level_properties,
    room_level_editor,
    room_led_object_select,
    room_led_texture_select,

    // Sprite editor
    room_sprite_manager,
    room_sprite_editor,
    room_sed_open_texture,

    // Model maker
    room_model_manager,
    room_model_maker,
    room_mm_texture_select,
    room_model_browser,

    // Song maker
    room_song_manager,
    room_song_maker,

    // Sharing
    room_open_game,
    room_download_games,
    room_sharing_center,
    room_publish_current_game,
    room_published_games,
    room_video_manager,
};

}  // namespace brackwind
