// How cells are shown. They are filled one by one, so that they meet the grid exactly at any window size.
#pragma once

#include "platform/graphics/painter.h"
#include "sprite_editor/canvas/canvas_editing.h"
#include "sprite_editor/canvas/canvas_view.h"

namespace brackwind {

// The chequered pattern that shows through transparent cells, two squares to a cell.
image paint_transparency_pattern();

// The painted ones among the visible cells.
void draw_canvas_cells(painter& paint, const canvas_view& view, const canvas_cells& canvas);
// What the press under way has drawn or is about to. Cells that turn transparent are marked, so as to be
// seen.
void draw_pending_cells(painter& paint, const canvas_view& view, const canvas_editing& editing);
void draw_selection_border(painter& paint, const canvas_view& view, cell_area selection, color ink);
void draw_paste_preview(painter& paint, const canvas_view& view, const sprite_editor_state& state,
                        color border);
// Left out where the cells are too small for it.
void draw_canvas_grid(painter& paint, const canvas_view& view);

}  // namespace brackwind
