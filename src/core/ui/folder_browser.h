// The screen on which a file of the device is picked. All its users share the folder that is shown.
#pragma once

#include "core/ui/list_looks.h"

namespace brackwind {

struct folder_browser_options {
    // Its objects are named by this and "_main", "_up", "_folder", "_back" and "_refresh".
    std::string stem;
    std::string file_entry_name;
    std::string title;
    std::vector<std::string_view> extensions{".png", ".jpg"};  // the files are listed in this order
    std::optional<point> thumbnail_size;                       // without one, a file shows `file_symbol`
    icon file_symbol = icon::file_image;
    bool has_refresh = true;
    room back_to = room::room_create_game_menu;
};

// `on_pick` gets the place where the file really lies, and leaves the screen if it wants to.
void add_folder_browser(stage& stage, app_state& app, const folder_browser_options& options,
                        const std::function<void(const path& file)>& on_pick);

// Tells the user when the file holds no image that can be read.
std::optional<image> load_picked_image(stage& stage, const path& file);

}  // namespace brackwind
