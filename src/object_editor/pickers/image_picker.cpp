// Picks a file of the device as the picture of the title, win or game-over screen.
#include <algorithm>

#include "core/ui/folder_browser.h"
#include "core/ui/notices.h"
#include "object_editor/object_screens.h"
#include "object_editor/pickers/calling_record.h"
#include "platform/images/image_file.h"

namespace brackwind {
namespace {

struct screen_image {
    std::string_view key;
    std::string_view file_name;
};

constexpr screen_image screen_images[] = {
    {"screen_title_image_file", "_title.png"},
    {"screen_win_image_file", "_win.png"},
    {"screen_gameover_image_file", "_gameover.png"},
};

// A file that cannot be read or written leaves the record and the former picture as they were.
void import_image(stage& stage, const calling_record& call, const path& project_folder, const path& file) {
    const auto* target = std::ranges::find(screen_images, call.record().key, &screen_image::key);
    if (target == std::end(screen_images)) return call.pick("");

    const auto loaded = load_picked_image(stage, file);
    if (!loaded) return call.cancel();
    const image fitted = loaded->stretched(static_cast<int>(run_space.w), static_cast<int>(run_space.h));
    if (!report(stage, save_png(project_folder / target->file_name, fitted))) return call.cancel();
    call.pick(std::string(target->file_name));
}

}  // namespace

void build_image_picker(stage& stage, app_state& app) {
    const folder_browser_options browser{.stem = "image_import",
                                         .file_entry_name = "image_import_image",
                                         .title = "CHOOSE AN IMAGE",
                                         .thumbnail_size = point{105, 72},
                                         .back_to = app.picker_callback_state.selector_caller_room};
    add_folder_browser(stage, app, browser, [&](const path& file) {
        import_image(stage, calling_record(stage, app), app.project_store.folder, file);
    });
}

}  // namespace brackwind
