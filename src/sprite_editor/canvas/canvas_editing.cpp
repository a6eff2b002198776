/*
 * Turns presses into changes of the canvas, and keeps one earlier canvas for undo. Each call of
 * hold records the cell in press_ and lets the chosen tool act. Pen, eraser, fill and shift change
 * the canvas at once, while a line, rectangle or ellipse only marks its start and is painted by
 * release. A tool that changes the canvas goes through start_change, which takes the undo copy
 * before the first change of a press. Release then clears press_, so that the next press starts
 * anew.
 */
#include "sprite_editor/canvas/canvas_editing.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "sprite_editor/canvas/canvas_operations.h"

namespace brackwind {

void canvas_editing::replace_canvas(const canvas_cells& next) {
    // The copy must be taken before the canvas is overwritten, or undo would bring back the new
    // canvas.
    init_undo();
    state.sprite_editor_texture_data = next;
    ++revision_;
}

void canvas_editing::init_undo() {
    sprite_editor_data_undo_ = canvas();
}

void canvas_editing::undo() {
    std::swap(sprite_editor_data_undo_, state.sprite_editor_texture_data);
    ++revision_;
}

void canvas_editing::start_selection() {
    tools.handle_sprite_editor_icon_click(sprite_tool::edit_select_area);
    state.sprite_editor_area = whole_canvas;
}

void canvas_editing::copy_selection() {
    state.sprite_editor_area_data = copied(canvas(), state.sprite_editor_area);
}

void canvas_editing::start_paste() {
    tools.handle_sprite_editor_icon_click(sprite_tool::edit_paste_selected);
    // With no offset the pasted cells lie exactly where they were copied from, since the clipboard
    // keeps them at their own places.
    state.sprite_editor_area_paste = {};
}

void canvas_editing::finish_paste() {
    // Going through replace_canvas makes the whole paste one step of undo.
    replace_canvas(pasted(canvas(), state.sprite_editor_area_data, state.sprite_editor_area,
                          state.sprite_editor_area_paste));
    tools.handle_sprite_editor_icon_click(sprite_tool::edit_paste_finish);
}

void canvas_editing::hold(cell_place cell) {
    // On the first frame the previous cell is the touched one, so a stroke begins as a single cell
    // and a shift begins with no movement.
    press_.previous = press_.held ? press_.current : cell;
    press_.current = cell;
    press_.held = true;

    switch (tools.sprite_editor_action) {
    case sprite_tool::draw_pixel: return stroke(state.sprite_editor_color);
    case sprite_tool::draw_erase: return stroke(std::nullopt);
    case sprite_tool::draw_fill: return fill();
    // The canvas moves by at most one cell a frame: a pointer that jumps from x 3 to x 7 shifts it
    // by 1, not by 4.
    case sprite_tool::transform_shift_hor: return shift({std::clamp(cell.x - press_.previous.x, -1, 1), 0});
    case sprite_tool::transform_shift_ver: return shift({0, std::clamp(cell.y - press_.previous.y, -1, 1)});
    case sprite_tool::draw_line:
    case sprite_tool::draw_rectangle:
    case sprite_tool::draw_ellipse:
        // Only the start and the undo copy are taken here; the shape stays off the canvas until
        // release, as it changes with the pointer.
        if (may_paint()) start_change();
        return;
    case sprite_tool::colorpicker:
        if (cell.on_canvas()) state.sprite_editor_color = canvas().at(cell);
        return;
    // The view follows the pointer.
    case sprite_tool::magnify_main:
    // These tools set the flag without start_change, because moving the view must not replace the
    // undo copy.
    case sprite_tool::shift_main: press_.started = true; return;
    default: return;
    }
}

void canvas_editing::release() {
    if (press_.started) {
        // The mask is empty for tools other than the three shapes. The cells of a stroke are on
        // the canvas already, and only their revision is still to be counted.
        paint_cells(state.sprite_editor_texture_data, dragged_shape(), state.sprite_editor_color);
        ++revision_;
    }
    press_ = {};
}

cell_mask canvas_editing::pending_cells() const {
    cell_mask cells = dragged_shape();
    cells.add(press_.stroke);
    return cells;
}

cell_mask canvas_editing::with_symmetry(const cell_mask& cells) const {
    return cells.with_symmetry(state.sprite_editor_mirror_x, state.sprite_editor_mirror_y);
}

cell_mask canvas_editing::dragged_shape() const {
    // In pixel view the draw button must still be held at the release; without it the mask is
    // empty and the shape is not painted.
    if (!press_.started || !may_paint()) return {};
    const cell_place from = press_.start;
    const cell_place to = press_.current;
    switch (tools.sprite_editor_action) {
    case sprite_tool::draw_line: return with_symmetry(cell_mask::line(from, to));
    case sprite_tool::draw_rectangle: return with_symmetry(cell_mask::rectangle(from, to));
    case sprite_tool::draw_ellipse:
        // The distances lose their sign, so the direction of the drag does not matter: from (4, 4)
        // to (7, 6) or to (1, 2) gives 3 and 2.
        return with_symmetry(cell_mask::ellipse(from, std::abs(to.x - from.x), std::abs(to.y - from.y)));
    default: return {};
    }
}

// A press takes one snapshot, however long it lasts.
void canvas_editing::start_change() {
    if (std::exchange(press_.started, true)) return;
    // The start is the cell where the tool set to work, which in pixel view can be later than the
    // first touch, once the draw button is held.
    press_.start = press_.current;
    init_undo();
}

void canvas_editing::stroke(canvas_cell value) {
    start_change();
    if (!may_paint()) return;
    // A fast pointer skips cells between frames, and the line from the previous cell closes the
    // gap.
    const cell_mask cells = with_symmetry(cell_mask::line(press_.previous, press_.current));
    paint_cells(state.sprite_editor_texture_data, cells, value);
    press_.stroke.add(cells);
}

void canvas_editing::fill() {
    // The first test limits a press to one fill. A press that begins off the canvas has not
    // started yet, so it can still fill once it comes onto it.
    if (press_.started || !press_.current.on_canvas() || !may_paint()) return;
    start_change();
    draw_fill(state.sprite_editor_texture_data, press_.current, state.sprite_editor_color);
    ++revision_;
}

void canvas_editing::shift(cell_place direction) {
    start_change();
    if (direction == cell_place{}) return;
    // Each shift builds on the one before, while the undo copy stays that of the press, so one
    // undo takes back the whole drag.
    state.sprite_editor_texture_data = shifted(canvas(), direction);
    ++revision_;
}

}  // namespace brackwind
