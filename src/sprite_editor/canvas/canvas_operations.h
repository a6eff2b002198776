// What can be done to a canvas as a whole, and its way to and from an image.
#pragma once

#include "sprite_editor/canvas/cell_mask.h"

namespace brackwind {

// The image is stretched to the canvas; a pixel that is not fully opaque gives a transparent cell.
canvas_cells canvas_from_image(const image& picture);
image image_from_canvas(const canvas_cells& canvas);

void paint_cells(canvas_cells& canvas, const cell_mask& cells, canvas_cell value);
// Gives `value` to the cells like the seed that are joined to it by their sides.
void draw_fill(canvas_cells& canvas, cell_place seed, canvas_cell value);

canvas_cells rotated_clockwise(const canvas_cells& canvas);
canvas_cells rotated_anticlockwise(const canvas_cells& canvas);
canvas_cells mirrored_horizontally(const canvas_cells& canvas);
canvas_cells mirrored_vertically(const canvas_cells& canvas);
// What leaves at one edge comes back at the other.
canvas_cells shifted(const canvas_cells& canvas, cell_place by);

// The cells of `area` at their own places, and nothing around them.
canvas_cells copied(const canvas_cells& canvas, cell_area area);
// Lays the clipboard's painted cells of `area` over the canvas.
canvas_cells pasted(canvas_cells canvas, const canvas_cells& clipboard, cell_area area, cell_place offset);

// Moves one edge, unless that would leave the canvas or make the selection less than two cells wide or high.
void move_selection_edge(cell_area& selection, int cell_area::*edge, int by);

}  // namespace brackwind
