/*
 * Sets up the app's own folders and small files, and reads and writes what they hold.
 * `prepare_app_folder` fills in whatever is missing and leaves existing files' contents to the
 * read functions, so it runs before them at start-up. The device record is plain lines whose order
 * is its format, while the settings are keys in an ini section, where a missing key has a default.
 */
#include "core/storage/app_files.h"

#include "platform/base/text.h"
#include "platform/files/ini_file.h"
#include "platform/files/text_lines.h"

namespace brackwind {
namespace {

// Reading and writing share this name. If it changed, stored settings would no longer be found and
// would read as on.
constexpr const char* section = "general";

outcome create_rating_id(const app_folder& folder, random_generator& random) {
    std::string id(50, 'A');
    for (char& letter : id) letter = static_cast<char>(random.between('A', 'Z'));
    return line_writer().line(id).save(folder.rating_id_file());
}

}  // namespace

outcome prepare_app_folder(const app_folder& folder, random_generator& random) {
    // Outcomes are gathered with `&=`, which does not short-circuit, so a failure with one folder
    // or file does not keep the others from being tried.
    outcome result;
    for (const path& each : {folder.projects(), folder.games(), folder.out(), folder.temp(),
                             folder.textures(), folder.models()}) {
        result &= make_folder(each);
        result &= remove_unfinished_writes(each);
    }
    result &= remove_unfinished_writes(folder.root);
    if (!file_exists(folder.rating_id_file())) result &= create_rating_id(folder, random);
    if (!file_exists(folder.device_record())) result &= save_device_record(folder, {});
    if (!file_exists(folder.resources_file()))
        result &= update_ini(folder.resources_file(), section, {{"app", "Brackwind"}});
    if (!file_exists(folder.settings_file())) result &= save_global_settings(folder, {});
    return result;
}

std::string read_rating_id(const app_folder& folder) {
    return std::string(line_reader::open(folder.rating_id_file()).line());
}

device_record read_device_record(const app_folder& folder) {
    if (!file_exists(folder.device_record())) return {};
    auto lines = line_reader::open(folder.device_record());
    // Braces evaluate their items from left to right, so the first line becomes the name and the
    // second the uid, matching the order in which `save_device_record` writes them.
    return {std::string(lines.line()), std::string(lines.line())};
}

outcome save_device_record(const app_folder& folder, const device_record& record) {
    return line_writer()
        .line(record.developer_name)
        .line(record.developer_uid)
        .save(folder.device_record(), {.owner_only = true});
}

app_settings read_app_settings(const app_folder& folder) {
    const auto is_on = [&](const char* key) {
        // A missing key counts as "1", so a setting is on until a "0" is stored.
        return read_number(read_ini(folder.settings_file(), section, key).value_or("1")) > 0;
    };
    return {is_on("show_icon_help"), is_on("sprite_editor_grid"), is_on("led_leave_full_screen_mode")};
}

outcome save_global_settings(const app_folder& folder, const app_settings& settings) {
    const auto digit = [](bool on) { return on ? "1" : "0"; };
    return update_ini(folder.settings_file(), section,
                      {{"show_icon_help", digit(settings.show_icon_help)},
                       {"sprite_editor_grid", digit(settings.sprite_editor_show_grid)},
                       {"led_leave_full_screen_mode", digit(settings.led_leave_full_screen_mode)}});
}

}  // namespace brackwind
