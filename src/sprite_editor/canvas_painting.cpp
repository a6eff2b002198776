/*
 * Paints the layers of the canvas: the pattern for transparent cells, the painted cells, the cells
 * of the press under way, the borders of a selection or paste, and the grid. Apart from the
 * pattern, which is made as an image, each function takes its places from the view, so the layers
 * line up at any zoom or scroll. None of them changes the canvas or the editing state.
 */
#include "sprite_editor/canvas_painting.h"

#include "sprite_editor/canvas/canvas_operations.h"

namespace brackwind {
namespace {

// A cell size of exactly 10 still gets no grid.
constexpr float grid_shows_above = 10;
// Comes out as one pixel of the display, so that all lines are alike at any window size.
constexpr float hairline = 0.01f;

// The cells on the edges of `area`: on the top and bottom in the columns that `column_shows` lets through, on
// the sides in the rows that `row_shows` does.
template <class column_test, class row_test>
void draw_dashed_border(painter& paint, const canvas_view& view, cell_area area, cell_place offset, color ink,
                        column_test column_shows, row_test row_shows) {
    // The tests see the cell before the offset is added, so the dashes travel with a moved area. A
    // corner that passes both tests is filled once, which keeps a translucent ink even.
    area.for_each([&](cell_place cell) {
        const bool across = (cell.y == area.top || cell.y == area.bottom) && column_shows(cell.x);
        const bool down = (cell.x == area.left || cell.x == area.right) && row_shows(cell.y);
        if (across || down) paint.fill_rect(view.place_of(cell + offset), ink);
    });
}

}  // namespace

image paint_transparency_pattern() {
    constexpr int squares = 2 * tile_size;
    image pattern(squares, squares, color::hex(0x6c6c78));
    for (int y = 0; y < squares; ++y) {
        // Even rows start at 0 and odd rows at 1, so the lighter squares touch only at their
        // corners.
        for (int x = y % 2; x < squares; x += 2) pattern.plot_color(x, y, color::hex(0x9494a0));
    }
    return pattern;
}

void draw_canvas_cells(painter& paint, const canvas_view& view, const canvas_cells& canvas) {
    view.visible_cells().for_each([&](cell_place cell) {
        if (const canvas_cell value = canvas.at(cell)) paint.fill_rect(view.place_of(cell), *value);
    });
}

void draw_pending_cells(painter& paint, const canvas_view& view, const canvas_editing& editing) {
    // Erased cells show black, and a transparent drawing colour shows white.
    const color ink =
        editing.tools.is(sprite_tool::draw_erase) ? black : editing.state.sprite_editor_color.value_or(white);
    editing.pending_cells().for_each([&](cell_place cell) { paint.fill_rect(view.place_of(cell), ink); });
}

void draw_selection_border(painter& paint, const canvas_view& view, cell_area selection, color ink) {
    // Counts in canvas columns and rows, not from the selection's corner: 0, 3, 6 and so on stay
    // open, wherever the edges are moved.
    const auto in_dash = [](int cell) { return cell % 3 != 0; };
    draw_dashed_border(paint, view, selection, {}, ink, in_dash, in_dash);
}

void draw_paste_preview(painter& paint, const canvas_view& view, const sprite_editor_state& state,
                        color border) {
    const cell_area area = state.sprite_editor_area;
    const cell_place offset = state.sprite_editor_area_paste;
    // Pasting onto an empty canvas leaves just the pasted cells to draw, at the places where they
    // would land.
    draw_canvas_cells(paint, view, pasted({}, state.sprite_editor_area_data, area, offset));

    // The returned test copies `moved_by`, since it outlives this call. With an offset of -3,
    // column 2 would land at -1 and is left out, while column 4 lands at 1 and is drawn.
    const auto dotted = [](int moved_by) {
        return
            [=](int cell) { return cell % 2 == 0 && cell + moved_by >= 0 && cell + moved_by <= last_cell; };
    };
    draw_dashed_border(paint, view, area, offset, border, dotted(offset.x), dotted(offset.y));
}

void draw_canvas_grid(painter& paint, const canvas_view& view) {
    if (view.cell_size() <= grid_shows_above) return;
    constexpr rect area = canvas_view::area;
    // Each line lies on the left side of its column, so the last column gets none on its right.
    for (int k = 0; k < view.view_width(); ++k)
        paint.fill_rect({area.x + k * view.cell_size(), area.y, hairline, area.h}, black);
    for (int k = 0; k < view.view_height(); ++k)
        paint.fill_rect({area.x, area.y + k * view.cell_size(), area.w, hairline}, black);
}

}  // namespace brackwind
