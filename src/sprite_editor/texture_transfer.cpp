/*
 * Carries a tile's pixels from the sheet to the canvas and back, and writes a canvas out as a PNG.
 * Loading records the tile as the current one, and storing relies on that record to find its
 * place.
 */
#include "sprite_editor/texture_transfer.h"

#include "core/storage/project_savers.h"
#include "platform/images/image_file.h"
#include "sprite_editor/canvas/canvas_operations.h"

namespace brackwind {

void load_canvas_from_tile(app_state& app, int tile) {
    app.editor_selection.current_sprite = tile;
    app.sprite_editor_state.sprite_editor_texture_data =
        canvas_from_image(app.project_store.texture_sprite.pixels().cropped(tile_area(tile)));
}

outcome sed_store_current_sprite(app_state& app) {
    project_store& store = app.project_store;
    const pixel_rect tile = tile_area(app.editor_selection.current_sprite);
    // The tile is pasted into a cropped copy, which then replaces the sheet as a whole.
    image sheet = store.texture_sprite.pixels().cropped({0, 0, sheet_size, sheet_size});
    sheet.paste(image_from_canvas(app.sprite_editor_state.sprite_editor_texture_data), tile.x, tile.y);
    store.texture_sprite = texture(std::move(sheet));
    return save_texture(store);
}

outcome export_texture(const canvas_cells& canvas, const app_folder& folder, const std::string& name) {
    const std::string file_name = name + ".png";
    const auto plain = plain_file_name::from(file_name);
    // A name that does not pass as a plain file name fails here, before anything is written.
    if (!plain) return outcome::failed(file_name);
    return save_png(folder.textures() / *plain, image_from_canvas(canvas));
}

}  // namespace brackwind
