// Picks a tile for a record, or for one slot of its frame list.
#include "core/project/frame_list.h"
#include "core/ui/header_bar.h"
#include "core/ui/tile_grid.h"
#include "object_editor/object_screens.h"
#include "object_editor/pickers/calling_record.h"

namespace brackwind {
namespace {

// For a frame slot the record's value is the text of a frame list, and the tile is that list's
// entry; without a slot the value itself is the tile number. The slot must lie within the list.
int tile_of(const calling_record& call) {
    const auto slot = call.frame_slot();
    return slot ? read_frame_list(call.value().text())[*slot] : call.value().whole();
}

// The record holds the list as one text, so a change to one slot means writing the whole list
// anew; the other slots keep their tiles.
property_value with_tile(const calling_record& call, int tile) {
    const auto slot = call.frame_slot();
    if (!slot) return tile;
    frame_list frames = read_frame_list(call.value().text());
    frames[*slot] = tile;
    return frame_list_text(frames);
}

}  // namespace

void build_sprite_picker(stage& stage, app_state& app) {
    const calling_record call(stage, app);
    const tile_grid_options grid{.list_name = "sprite_select_main",
                                 .button_name = "sprite_select_button",
                                 .memory = &app.scroll_memory.sprite_select_last_scroll,
                                 .marked_tile = tile_of(call),
                                 .lowest_offset = -4440,
                                 .least_top = 72};
    // `call` is copied, since the tap comes after this function has returned.
    add_tile_grid(stage, app, grid, [&app, call](int tile) {
        app.editor_selection.current_sprite = tile;
        call.pick(with_tile(call, tile));
    });
    stage.add<header_bar>("CHOOSE A TEXTURE").back("btn_sprite_select_back", call.cancelling());
}

}  // namespace brackwind
