/*
 * Checks filling, shifting, pasting, selecting and image import on bare canvases, without an app.
 * Most expectations compare whole canvases, so a stray cell elsewhere fails them as well. Cells
 * run from 0 to 31 both ways, and an unset cell is transparent.
 */
#include "sprite_editor/canvas/canvas_operations.h"

#include <gtest/gtest.h>

namespace brackwind {
namespace {

canvas_cells with_dot(cell_place place) {
    canvas_cells canvas;
    canvas.set(place, white);
    return canvas;
}

TEST(canvas_operations, fill_does_not_pass_a_diagonal_and_may_fill_with_transparent) {
    canvas_cells canvas;
    paint_cells(canvas, cell_mask::line({0, 4}, {4, 0}), white);
    const canvas_cells walled = canvas;

    draw_fill(canvas, {0, 0}, black);
    EXPECT_EQ(canvas.at({1, 2}), black);
    EXPECT_EQ(canvas.at({2, 2}), white);
    EXPECT_EQ(canvas.at({3, 2}), std::nullopt);

    // Filling black with black has to end and change nothing. The transparent fill then clears the
    // corner from another of its cells, which leaves the wall alone.
    draw_fill(canvas, {0, 0}, black);
    draw_fill(canvas, {3, 0}, std::nullopt);
    EXPECT_EQ(canvas, walled);
}

TEST(canvas_operations, a_shift_wraps_around) {
    EXPECT_EQ(shifted(with_dot({0, 5}), {-1, 0}), with_dot({31, 5}));
    EXPECT_EQ(shifted(with_dot({5, 31}), {0, 1}), with_dot({5, 0}));
}

TEST(canvas_operations, a_paste_never_erases_or_wraps_and_keeps_to_the_present_selection) {
    canvas_cells clipboard = with_dot({0, 0});
    clipboard.set({5, 5}, white);
    // The dot at {0, 0} would land at x = -1 and is dropped, not wrapped to 31.
    EXPECT_EQ(pasted({}, clipboard, whole_canvas, {-1, 0}), with_dot({4, 5}));
    EXPECT_EQ(pasted({}, clipboard, {1, 1, 9, 9}, {}), with_dot({5, 5}));
    EXPECT_EQ(pasted(with_dot({31, 0}), clipboard, whole_canvas, {32, 0}), with_dot({31, 0}));
    // Both clipboard dots lie outside the area 1 to 3, and its transparent cells leave the dot at
    // {2, 2} standing.
    EXPECT_EQ(pasted(with_dot({2, 2}), clipboard, {1, 1, 3, 3}, {}), with_dot({2, 2}));
}

TEST(canvas_operations, a_selection_stays_on_the_canvas_and_two_cells_wide) {
    const cell_area narrow{10, 0, 11, 31};
    // Columns 10 and 11 are the least width, and rows 0 to 31 the full height, so each of the four
    // moves is refused.
    cell_area selection = narrow;
    move_selection_edge(selection, &cell_area::left, 1);
    move_selection_edge(selection, &cell_area::right, -1);
    move_selection_edge(selection, &cell_area::top, -1);
    move_selection_edge(selection, &cell_area::bottom, 1);
    EXPECT_EQ(selection, narrow);
}

TEST(canvas_operations, an_image_is_stretched_and_loses_its_partly_transparent_pixels) {
    image picture(64, 16, white.faded(0.99f));
    // Two pixels across make one cell and one pixel down makes two. White pixels 2 and 3 fill cell
    // 1 in rows 0 and 1, while cell 2 mixes white pixel 4 with the fainter pixel 5.
    picture.fill({2, 0, 3, 1}, white);
    canvas_cells expected = with_dot({1, 0});
    expected.set({1, 1}, white);
    // The half-covered neighbour averages to an alpha below full.
    EXPECT_EQ(canvas_from_image(picture), expected);
}

}  // namespace
}  // namespace brackwind
