/*
 * Lets an image file be picked and turns it into the canvas, then goes back to the room that asked
 * for it. A file that cannot be loaded leaves the canvas as it was.
 */
#include "sprite_editor/sprite_screens.h"

#include "core/ui/folder_browser.h"
#include "sprite_editor/canvas/canvas_operations.h"

namespace brackwind {

void build_image_browser(stage& stage, app_state& app) {
    // Copied now, so that going back and picking lead to the same room.
    const room caller = app.picker_callback_state.selector_caller_room;
    const folder_browser_options options{.stem = "sed_open_texture",
                                         .file_entry_name = "sed_open_texture_image",
                                         .title = "OPEN IMAGE",
                                         .thumbnail_size = point{100, 100},
                                         .back_to = caller};
    add_folder_browser(stage, app, options, [&stage, &app, caller](const path& file) {
        if (const auto picked = load_picked_image(stage, file))
            app.sprite_editor_state.sprite_editor_texture_data = canvas_from_image(*picked);
        stage.enter(caller);
    });
}

}  // namespace brackwind
