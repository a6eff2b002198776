/*
 * Ties each listed room to the function that fills a stage with its screen. When a stage needs a
 * room built, the application's callback looks the row up through screen_of and calls its build
 * function with the stage and the app's state. The table is constant and holds no state of its
 * own, so whatever a screen must remember lives in the objects passed to its builder.
 */
#include "app/screens.h"

#include <algorithm>

#include "core/menus/menus.h"
#include "level_editor/level_screens.h"
#include "model_maker/model_screens.h"
#include "object_editor/object_screens.h"
#include "runtime/build/run_rooms.h"
#include "sharing/sharing_screens.h"
#include "song_maker/song_screens.h"
#include "sprite_editor/sprite_screens.h"

namespace brackwind {
namespace {

// To add a screen, add a row here with a builder that takes a stage and the app state, and include
// the header that declares it. The lookup goes by id, so the order of the rows and their grouping
// are only for the reader. If two rows had the same id, the first would win. The name repeats the
// enumerator's spelling by hand, so renaming a room means changing both.
constexpr screen_entry screens[] = {
    // Start-up and menus
    {room::room_app, "room_app", build_first_screen},
    {room::room_title, "room_title", build_title_screen},
    {room::room_start, "room_start", build_start_menu},
    {room::room_game_editor_start, "room_game_editor_start", build_editor_start},
    {room::room_open_project, "room_open_project", build_project_list},
    {room::room_create_game_2, "room_create_game_2", build_new_project},
    {room::room_create_game_menu, "room_create_game_menu", build_create_game_menu},
    {room::room_global_settings, "room_global_settings", build_global_settings},
    {room::room_restart_menu, "room_restart_menu", build_restart_menu},

    // Level runs
    {room::room_gameplay_init, "room_gameplay_init", build_gameplay_init},
    {room::room_gameplay, "room_gameplay", build_gameplay},

    // Object editor
    {room::room_object_manager, "room_object_manager", build_object_manager},
    {room::room_create_object_type, "room_create_object_type", build_create_object},
    {room::room_object_editor, "room_object_editor", build_object_editor},
    {room::room_game_settings, "room_game_settings", build_game_settings},
    {room::room_controller_editor, "room_controller_editor", build_controller_editor},
    {room::room_hud_editor, "room_hud_editor", build_hud_editor},
    {room::room_sprite_select, "room_sprite_select", build_sprite_picker},
    {room::room_sound_select, "room_sound_select", build_sound_picker},
    {room::room_font_select, "room_font_select", build_font_picker},
    {room::room_color_select, "room_color_select", build_color_picker},
    {room::room_song_select, "room_song_select", build_song_picker},
    {room::room_model_select, "room_model_select", build_model_picker},
    {room::room_image_select, "room_image_select", build_image_picker},

    // Level editor
    {room::room_level_manager, "room_level_manager", build_level_manager},
    {room::room_level_properties, "room_level_properties", build_level_properties},
    {room::room_level_editor, "room_level_editor", build_level_editor},
    {room::room_led_object_select, "room_led_object_select", build_object_palette},
    {room::room_led_texture_select, "room_led_texture_select", build_level_texture_picker},

    // Sprite editor
    {room::room_sprite_manager, "room_sprite_manager", build_sprite_manager},
    {room::room_sprite_editor, "room_sprite_editor", build_sprite_editor},
    {room::room_sed_open_texture, "room_sed_open_texture", build_image_browser},

    // Model maker
    {room::room_model_manager, "room_model_manager", build_model_manager},
    {room::room_model_maker, "room_model_maker", build_model_maker},
    {room::room_mm_texture_select, "room_mm_texture_select", build_model_texture_picker},
    {room::room_model_browser, "room_model_browser", build_model_browser},

    // Song maker
    {room::room_song_manager, "room_song_manager", build_song_manager},
    {room::room_song_maker, "room_song_maker", build_song_maker},

    // Sharing
    {room::room_open_game, "room_open_game", build_game_library},
    {room::room_download_games, "room_download_games", build_game_browser},
    {room::room_sharing_center, "room_sharing_center", build_sharing_center},
    {room::room_publish_current_game, "room_publish_current_game", build_publish_screen},
    {room::room_published_games, "room_published_games", build_published_games},
    {room::room_video_manager, "room_video_manager", build_video_tutorials},
};

}  // namespace

// The id must have a row in the table, since the result of the search is dereferenced without a
// check. The reference points into a constant of static lifetime, so callers may keep it.
const screen_entry& screen_of(room id) {
    // Compares the id member of one row after another; room_title, for example, stops at the
    // second row and so yields build_title_screen.
    return *std::ranges::find(screens, id, &screen_entry::id);
}

}  // namespace brackwind
