/*
 * Frames the canvas with filled panels above and to either side of it, leaving its own area
 * unpainted, and writes the tile's number on the left one. All of it is a single picture at
 * backdrop depth.
 */
#include "sprite_editor/editor_panels.h"

#include "art/look/theme.h"
#include "core/ui/depths.h"
#include "core/ui/picture.h"
#include "sprite_editor/canvas/canvas_view.h"
#include "sprite_editor/current_color_button.h"

namespace brackwind {
namespace {

void draw_panels(painter& paint, int tile) {
    constexpr rect view = canvas_view::area;
    paint.fill_rect({0, 0, design_space.w, view.y}, theme::panel);
    paint.fill_rect({0, view.y, view.x, view.h}, theme::panel);
    paint.fill_rect({view.right(), view.y, design_space.w - view.right(), view.h}, theme::panel);
    // The well of the drawing colour, seen while that is transparent.
    paint.stroke_round_rect(current_color_area, theme::corner, 2, theme::raised);
    paint.draw_label("TILE " + std::to_string(tile), {0, 504, view.x, 28}, theme::caption.centred());
}

}  // namespace

void add_editor_panels(stage& stage, int tile) {
    // The number is captured by value, so the label stays as it was when the screen was built.
    stage.add<picture>(
        "sed_panels", [tile](painter& paint) { draw_panels(paint, tile); }, depth_of::backdrop);
}

}  // namespace brackwind
