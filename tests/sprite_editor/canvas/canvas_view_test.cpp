/*
 * Drives the view's zoom and scroll with finger movements, one call for each frame, and checks the
 * cell size and the range of visible cells.
 */
#include "sprite_editor/canvas/canvas_view.h"

#include <gtest/gtest.h>

namespace brackwind {
namespace {

void repeat(int times, canvas_view& view, void (canvas_view::*gesture)(point), point movement) {
    for (int frame = 0; frame < times; ++frame) (view.*gesture)(movement);
}

TEST(canvas_view, zooms_one_step_a_frame_within_its_bounds) {
    canvas_view view;
    view.zoom({300, 300});
    view.zoom({1, -1});
    EXPECT_EQ(view.cell_size(), 17.875f);
    // The bounds 4.875 and 60.875 lie 56 steps apart, so 99 frames reach either end from anywhere.
    repeat(99, view, &canvas_view::zoom, {1, 0});
    EXPECT_EQ(view.cell_size(), 60.875f);
    view.zoom({1, -1});
    EXPECT_EQ(view.cell_size(), 59.875f);
    repeat(99, view, &canvas_view::zoom, {0, -1});
    EXPECT_EQ(view.cell_size(), 4.875f);
}

TEST(canvas_view, scrolls_with_the_finger_and_never_past_the_canvas) {
    canvas_view view;
    view.scroll({-9, -9});
    EXPECT_EQ(view.offset(), cell_place{});

    repeat(44, view, &canvas_view::zoom, {1, 0});
    view.scroll({-90, 0});
    EXPECT_EQ(view.cell_at({161, 101}), (cell_place{2, 0}));
    repeat(99, view, &canvas_view::scroll, {-1, -1});
    // At the largest size 12 columns and 8 rows fit, so the offset ends at {20, 24}.
    EXPECT_EQ(view.visible_cells(), (cell_area{20, 24, 31, 31}));

    repeat(40, view, &canvas_view::zoom, {-1, 0});
    // Smaller cells let more of the canvas in, and the offset is drawn back to 0 and 7 so that no
    // space opens past cell 31.
    EXPECT_EQ(view.visible_cells(), (cell_area{0, 7, 31, 31}));
}

}  // namespace
}  // namespace brackwind
