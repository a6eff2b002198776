/*
 * Builds and paints one cell of a grid of object types. When a cell is added, what it shows is
 * read from the record once and kept by value in the painting callback, so later changes to the
 * record do not reach an existing cell. Painting then shows either one large preview on its own or
 * a small preview, with a mark for its facing, beside the texture tile. The store is held by
 * reference for its texture sheet, so it must outlive the list entry.
 */
#include "object_editor/object_cell.h"

#include "art/look/marks.h"

namespace brackwind {
namespace {

using enum object_class;

constexpr point lone_centre{64, 64};
constexpr point symbol_centre{32, 32};
// Drawn in from the cell's top right corner, which is rounded.
constexpr rect tile_place{60, 4, 64, 64};
constexpr rect caption_place{2, 93, 124, 24};

enum class facing { none, turning, horizontal, vertical };

// All that a cell shows. It holds no record, so it may outlive one.
struct cell_content {
    preview picture;
    std::string caption;
    float lone_scale = 0;  // 0 when a tile stands beside the picture
    int tile = no_tile;
    brackwind::facing facing = facing::none;
};

// Only designs have a facing. `lock_direction` is tested first, because `model_direction` counts
// only once the direction is locked: 0 then means horizontal and any other number vertical.
facing facing_of(const object_record& object) {
    if (object.kind != class_fps_design) return facing::none;
    if (object.props.number("lock_direction") == 0) return facing::turning;
    return object.props.number("model_direction") == 0 ? facing::horizontal : facing::vertical;
}

cell_content content_of(const project_store& store, const object_record& object, float lone_scale) {
    cell_content content{object.entry().preview_sprite, object.object_type};
    if (object.kind == class_fps_model) {
        content.lone_scale = 2.75f;
        // If no model is found, the caption stays the name of the object type that was set above.
        if (const class_model* model = store.find_model(object.props.text("model", "-1")))
            content.caption = model->name;
    } else if (object.kind == class_fps_player || object.entry().is_static) {
        content.lone_scale = lone_scale;
    }
    content.tile = object.props.whole("main_sprite", no_tile);
    content.facing = facing_of(object);
    return content;
}

// A ring for a design that turns to the camera, and a bar along the direction of one that is locked.
void draw_facing(painter& paint, facing shown) {
    if (shown == facing::turning) paint.stroke_circle(symbol_centre, 28, 2, theme::grey);
    if (shown == facing::horizontal) paint.fill_round_rect(rect::around(symbol_centre, 60, 8), 4, white);
    if (shown == facing::vertical) paint.fill_round_rect(rect::around(symbol_centre, 8, 60), 4, white);
}

void draw_cell(painter& paint, rect area, const cell_content& content, const texture& sheet, bool held) {
    paint.fill_round_rect(area, theme::corner, theme::pressed(theme::card, held));
    // Shifts the origin to the cell's corner for as long as `placed` lives, which is why it is
    // kept though never read. The places defined at the top are all relative to that corner.
    const auto placed = paint.moved(area.corner());
    const text_style style = theme::caption.centred();
    // Measured at the normal size: a caption wider than 124 units is drawn at size 14 instead.
    const bool fits = paint.text_width(content.caption, style) <= caption_place.w;
    paint.draw_label(content.caption, caption_place, fits ? style : style.sized(14));
    if (content.lone_scale > 0) return draw_preview(paint, content.picture, lone_centre, content.lone_scale);

    draw_facing(paint, content.facing);
    // Depends on the order of the `preview` values: `floor` and those after it are drawn at 1.5,
    // those before it at 2.
    draw_preview(paint, content.picture, symbol_centre, content.picture >= preview::floor ? 1.5f : 2);
    if (content.tile < 0) return draw_missing_texture(paint, tile_place.inset(4));
    paint.draw_tile(sheet, content.tile, tile_place);
}

}  // namespace

list_entry& add_object_cell(drag_list& list, const project_store& store, const object_record& object,
                            int number, const object_cell_options& options, action on_tap) {
    const auto painting = [&store, content = content_of(store, object, options.lone_preview_scale)](
                              painter& paint, rect area, bool held) {
        draw_cell(paint, area, content, store.texture_sprite, held);
    };
    list_entry& cell = list.add_entry(options.name, tile_layout.cell(number), options.least_top, painting,
                                      std::move(on_tap));
    cell.visible = false;
    cell.after(2, [&cell] { cell.visible = true; });
    return cell;
}

}  // namespace brackwind
