// What the editors remember from one visit to the next. None of it is saved.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/project/model.h"
#include "core/project/song.h"
#include "core/state/room.h"

namespace brackwind {

// The editors and the pickers share these.
struct editor_selection {
    handle<object_record> current_object;
    handle<class_level> current_level;
    handle<class_song> current_song;
    handle<class_model> current_model;
    handle<class_component> current_component;
    int current_sprite = 0;
    std::optional<object_class> create_object_type;
    int hud_editor_move_step = 50;
    int hud_editor_scale_step = 25;
};

// Set by whoever opens a picker: which record it writes, and where it returns.
struct picker_callback_state {
    handle<data_object> caller;
    int prop_index = 0;
    std::optional<int> frame_slot;  // of a frame list; nothing for a single tile
    room selector_caller_room = room::room_create_game_menu;
    room texture_selector_caller = room::room_create_game_menu;
};

// Offsets of lists: 0 at the top, negative when the content is moved up.
struct scroll_memory {
    float object_editor_last_scroll = 0;
    float sprite_manager_last_scroll = 0;
    float object_manager_last_scroll = 0;
    float sprite_select_last_scroll = 0;
    float sound_select_last_scroll = 0;
    float font_select_last_scroll = 0;
    float level_manager_last_scroll = 0;
    float level_properties_last_scroll = 0;
    float game_settings_last_scroll = 0;
    float led_object_select_last_scroll = 0;
    float song_manager_last_scroll = 0;
    float song_select_last_scroll = 0;
    float model_manager_last_scroll = 0;
    float level_select_last_scroll = 0;
    float texture_selector_last_scroll = 0;
    float components_last_scroll = 0;
};

// Shared by the three folder browsers.
struct folder_browser_state {
    std::string current_path;  // as the user sees it, without a trailing "/"
};

enum class level_tool { select_object, place_object, reposition_objects };

struct level_editor_state {
    static constexpr int led_grid_size = 16;

    level_tool led_action = level_tool::select_object;
    int led_height = 0;
    bool led_snap_to_grid = true;
    bool led_show_grid = true;
    bool led_draw_size = false;
    float led_view_x = 0;
    float led_view_y = 0;
    // Both -1 until the 3D edit mode is first entered.
    double led_camera_x = -1;
    double led_camera_y = -1;
    double led_camera_direction = 0;

    // Level runs read these too.
    bool led_static = true;  // a run builds only the static segments
    bool led_3d_mode = false;
    bool led_full_test = false;
};

struct model_maker_state {
    double mm_cam_dir = 45;
    double mm_cam_len = 40;
    double mm_cam_z = 32;
    bool mm_grid = true;
    bool mm_edit_collbox = false;
};

struct song_maker_state {
    song_maker_state() {
        for (auto& track : song_maker_tracks) track.fill(empty_cell);
    }

    std::optional<int> song_maker_sound = 0;  // the instrument; nothing for silence
    int song_maker_note = 0;
    int song_maker_sheet = 0;
    std::array<std::array<song_cell, steps_per_sheet>, track_count> song_maker_tracks{};  // the copied sheet
};

}  // namespace brackwind
