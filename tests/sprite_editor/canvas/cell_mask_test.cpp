/*
 * Draws lines, ellipses and mirrored rectangles as masks and compares them with small pictures in
 * text, or with a count of cells where a picture would be too large. Parts of a shape that lie off
 * the canvas are left out of the mask.
 */
#include "sprite_editor/canvas/cell_mask.h"

#include <gtest/gtest.h>

#include <string>

namespace brackwind {
namespace {

// The rows of `area`, a blank between them.
std::string picture_of(const cell_mask& mask, cell_area area) {
    std::string rows;
    area.for_each([&](cell_place place) {
        if (place.x == area.left && !rows.empty()) rows += ' ';
        rows += mask.contains(place) ? '#' : '.';
    });
    return rows;
}

int count_of(const cell_mask& mask) {
    int count = 0;
    mask.for_each([&](cell_place) { ++count; });
    return count;
}

TEST(cell_mask, lines_step_by_their_direction_and_are_clipped) {
    // A tie goes towards the end of the line: from {0, 0} to {2, 1} the middle cell is {1, 1}, but
    // drawn the other way it is {1, 0}.
    const struct {
        cell_place from, to;
        const char* cells;
    } cases[] = {
        {{0, 0}, {3, 1}, "##.. ..## ...."}, {{0, 0}, {2, 1}, "#... .##. ...."},
        {{2, 1}, {0, 0}, "##.. ..#. ...."}, {{0, 0}, {1, 2}, "#... .#.. .#.."},
        {{1, 1}, {1, 1}, ".... .#.. ...."}, {{-2, -2}, {2, 2}, "#... .#.. ..#."},
    };
    for (const auto& each : cases)
        EXPECT_EQ(picture_of(cell_mask::line(each.from, each.to), {0, 0, 3, 2}), each.cells);
    // Columns 30 to 45 are asked for, and just 30 and 31 are on the canvas.
    EXPECT_EQ(count_of(cell_mask::line({45, 3}, {30, 3})), 2);
}

TEST(cell_mask, ellipses_are_filled_about_their_centre) {
    EXPECT_EQ(picture_of(cell_mask::ellipse({1, 1}, 1, 1), {0, 0, 2, 2}), ".#. ### .#.");
    EXPECT_EQ(picture_of(cell_mask::ellipse({3, 2}, 3, 2), {0, 0, 6, 4}),
              "..###.. ####### ####### ####### ..###..");
    EXPECT_EQ(count_of(cell_mask::ellipse({9, 9}, 2, 3)), 27);
    // A radius of 0 gives no cells at all, not a flat line.
    EXPECT_EQ(count_of(cell_mask::ellipse({9, 9}, 5, 0)), 0);
    EXPECT_EQ(count_of(cell_mask::ellipse({0, 0}, 155, 110)), tile_size * tile_size);
}

TEST(cell_mask, symmetry_mirrors_only_what_lies_on_the_canvas) {
    // The corners come in reverse order, and of columns 31 to 40 just {31, 2} is on the canvas.
    // Mirroring takes x to 31 - x and y to 31 - y, hence {0, 2} and {31, 29}.
    const cell_mask corner = cell_mask::rectangle({40, 2}, {31, 2});
    EXPECT_TRUE(corner.with_symmetry(true, false).contains({0, 2}));
    EXPECT_TRUE(corner.with_symmetry(false, true).contains({31, 29}));
    EXPECT_EQ(count_of(corner.with_symmetry(true, false)), 2);
    EXPECT_EQ(count_of(corner.with_symmetry(true, true)), 4);
}

}  // namespace
}  // namespace brackwind
