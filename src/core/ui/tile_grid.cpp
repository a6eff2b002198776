/*
 * Fills a drag_list with one entry for each editable tile, whose painting and tap handler both
 * carry the tile's number.
 */
#include "core/ui/tile_grid.h"

#include "art/look/marks.h"

namespace brackwind {

drag_list& add_tile_grid(stage& stage, app_state& app, const tile_grid_options& options,
                         const std::function<void(int)>& on_pick) {
    auto& list = stage.add<drag_list>(options.list_name, app.touch_state, options.lowest_offset,
                                      drag_list_options{.memory = options.memory});
    for (int tile = 0; tile < editable_tile_count; ++tile) {
        // `marked` is settled now, while the sheet is looked up through the store at each
        // painting, so the store must outlive the list.
        const auto painting = [&store = app.project_store, tile, marked = tile == options.marked_tile](
                                  painter& paint, rect area, bool held) {
            draw_framed_tile(paint, store.texture_sprite, tile, area);
            if (held) paint.fill_rect(area, white.faded(0.2f));
            if (marked) paint.stroke_round_rect(area.inset(-3), 3, 5, theme::amber);
        };
        // on_pick is copied into each entry, so the caller's function object need not outlast this
        // call.
        list.add_entry(options.button_name, tile_layout.cell(tile), options.least_top, painting,
                       [on_pick, tile] { on_pick(tile); });
    }
    return list;
}

}  // namespace brackwind
