/*
 * Builds and alters whole canvases, and converts them from and to images. Rotating, mirroring and
 * shifting all go through rearranged, which asks for every cell of the result where its value
 * comes from; their formulas therefore run backwards, from target to source. These return a new
 * canvas and leave the given one alone, whereas paint_cells, draw_fill and move_selection_edge
 * change what they are handed. Copying is a paste onto an empty canvas.
 */
#include "sprite_editor/canvas/canvas_operations.h"

#include <vector>

namespace brackwind {
namespace {

// Each cell is taken from the place that `source_of` names for it.
template <class function>
canvas_cells rearranged(const canvas_cells& old, function source_of) {
    // The result needs a canvas of its own: written in place, a cell could be overwritten before
    // another one had read it.
    canvas_cells made;
    whole_canvas.for_each([&](cell_place place) { made.set(place, old.at(source_of(place))); });
    return made;
}

int wrapped(int cell) {
    // The remainder of a negative number is negative or zero in C++, hence the added tile_size.
    // With a size of 16, -1 becomes 15 and 16 becomes 0.
    return (cell % tile_size + tile_size) % tile_size;
}

}  // namespace

canvas_cells canvas_from_image(const image& picture) {
    const image fitted = picture.stretched(tile_size, tile_size);
    canvas_cells made;
    whole_canvas.for_each([&](cell_place place) {
        const color pixel = fitted.at(place.x, place.y);
        if (pixel.a == 255) made.set(place, pixel);
    });
    return made;
}

image image_from_canvas(const canvas_cells& canvas) {
    image made(tile_size, tile_size);
    whole_canvas.for_each(
        [&](cell_place place) { made.plot_color(place.x, place.y, canvas.at(place).value_or(transparent)); });
    return made;
}

void paint_cells(canvas_cells& canvas, const cell_mask& cells, canvas_cell value) {
    cells.for_each([&](cell_place place) { canvas.set(place, value); });
}

void draw_fill(canvas_cells& canvas, cell_place seed, canvas_cell value) {
    constexpr cell_place sides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    // The seed is read before any test, so it must lie on the canvas; canvas_editing::fill checks
    // this.
    const canvas_cell target = canvas.at(seed);
    // Without this return the loop would never end, since painted cells would still match the
    // target and keep adding their neighbours.
    if (target == value) return;

    std::vector<cell_place> waiting{seed};
    while (!waiting.empty()) {
        const cell_place place = waiting.back();
        waiting.pop_back();
        // Neighbours are added unchecked, so a place may lie outside or wait more than once. The
        // second time it no longer matches the target and is dropped.
        if (!place.on_canvas() || canvas.at(place) != target) continue;
        canvas.set(place, value);
        for (const cell_place side : sides) waiting.push_back(place + side);
    }
}

canvas_cells rotated_clockwise(const canvas_cells& canvas) {
    // With a last_cell of 15, the top right cell (15, 0) takes its value from (0, 0), the top left
    // one.
    return rearranged(canvas, [](cell_place to) { return cell_place{to.y, last_cell - to.x}; });
}

canvas_cells rotated_anticlockwise(const canvas_cells& canvas) {
    // With a last_cell of 15, the bottom left cell (0, 15) takes its value from (0, 0), the top
    // left one.
    return rearranged(canvas, [](cell_place to) { return cell_place{last_cell - to.y, to.x}; });
}

canvas_cells mirrored_horizontally(const canvas_cells& canvas) {
    return rearranged(canvas, [](cell_place to) { return cell_place{last_cell - to.x, to.y}; });
}

canvas_cells mirrored_vertically(const canvas_cells& canvas) {
    return rearranged(canvas, [](cell_place to) { return cell_place{to.x, last_cell - to.y}; });
}

canvas_cells shifted(const canvas_cells& canvas, cell_place by) {
    return rearranged(canvas, [by](cell_place to) {
        // The movement is subtracted because this names the source: shifted by 1 to the right,
        // column 0 reads column -1, which wraps to the last one.
        return cell_place{wrapped(to.x - by.x), wrapped(to.y - by.y)};
    });
}

canvas_cells copied(const canvas_cells& canvas, cell_area area) {
    return pasted({}, canvas, area, {});
}

canvas_cells pasted(canvas_cells canvas, const canvas_cells& clipboard, cell_area area, cell_place offset) {
    area.for_each([&](cell_place place) {
        // Transparent cells of the clipboard are skipped, so the canvas shows through them and is
        // never erased by a paste.
        if (const canvas_cell value = clipboard.at(place)) canvas.set(place + offset, value);
    });
    return canvas;
}

void move_selection_edge(cell_area& selection, int cell_area::*edge, int by) {
    cell_area moved = selection;
    moved.*edge += by;
    const bool on_canvas = moved.*edge >= 0 && moved.*edge <= last_cell;
    // Both edges belong to the selection, so left below right means at least two cells. With left
    // 3 and right 4, moving left by 1 makes them equal, and the selection stays as it was.
    if (on_canvas && moved.left < moved.right && moved.top < moved.bottom) selection = moved;
}

}  // namespace brackwind
