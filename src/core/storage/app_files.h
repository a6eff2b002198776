// The small files that belong to the app and to no project.
#pragma once

#include <string>

#include "core/storage/app_folder.h"
#include "core/storage/wire/endpoints.h"
#include "platform/base/random.h"

namespace brackwind {

struct device_record {
    std::string developer_name;
    std::string developer_uid{unregistered_developer};
};

struct app_settings {
    bool show_icon_help = true;  // whether general and tool toasts are shown
    bool sprite_editor_show_grid = true;
    bool led_leave_full_screen_mode = false;
};

// Makes the folders and files that are missing. One that exists is never touched, but what writes that the
// end of the app cut short left in these folders is removed.
outcome prepare_app_folder(const app_folder& folder, random_generator& random);

std::string read_rating_id(const app_folder& folder);

device_record read_device_record(const app_folder& folder);
// The developer id is a secret, so only the file's owner may read it.
outcome save_device_record(const app_folder& folder, const device_record& record);

// A key that the file lacks reads as on.
app_settings read_app_settings(const app_folder& folder);
outcome save_global_settings(const app_folder& folder, const app_settings& settings);

}  // namespace brackwind
