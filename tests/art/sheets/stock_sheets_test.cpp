/*
 * Checks the painted sheet of each stock set by its pixels: which tiles are solid, cut out or
 * empty, whether surfaces repeat without a seam, whether figures touch the bottom edge, and
 * whether the pictures survive PNG. The parameterised fixture paints the sheet anew for each test,
 * and the tests cut single tiles out of it by number. The helpers at the top count opaque pixels
 * and measure the change between neighbouring columns or rows.
 */
#include "art/sheets/stock_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "art/sheets/stock_tiles.h"
#include "platform/images/image_file.h"
#include "platform/images/tile_sheet.h"

namespace brackwind {
namespace {

using namespace stock_tiles;

constexpr int tile_pixels = tile_size * tile_size;
constexpr int last = tile_size - 1;

int opaque_pixels(const image& picture) {
    return static_cast<int>(std::ranges::count(picture.pixels(), 255, &color::a));
}

// How much column `line` differs from the next, the first following the last; or the same for rows.
int step_after(const image& tile, int line, bool rows) {
    int sum = 0;
    for (int i = 0; i < tile_size; ++i) {
        // For `last` this wraps to 0, which gives the step seen where two copies of the tile meet.
        const int next = (line + 1) % tile_size;
        const color a = rows ? tile.at(i, line) : tile.at(line, i);
        const color b = rows ? tile.at(i, next) : tile.at(next, i);
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    return sum;
}

// Whether the last column or row is the dark line between two plates, which is meant to show.
bool ends_on_a_joint(const image& tile, bool rows) {
    auto green = [&](int line, int i) { return (rows ? tile.at(i, line) : tile.at(line, i)).g; };
    int darker = 0;
    // A pixel counts only if its green is below that of both neighbours across the seam, and three
    // quarters of the line must count, so a few dark specks do not pass for a joint.
    for (int i = 0; i < tile_size; ++i) darker += green(last, i) < std::min(green(last - 1, i), green(0, i));
    return darker >= tile_size * 3 / 4;
}

class stock_sheet : public testing::TestWithParam<const char*> {
protected:
    image tile(int number) const { return sheet.cropped(tile_area(number)); }

    // `set` must stay declared before `sheet`: members are initialised in this order, and the
    // sheet is painted from the set.
    const stock_set set = find_stock_set(GetParam()).value();
    const image sheet = paint_stock_sheet(set);
};

INSTANTIATE_TEST_SUITE_P(sets, stock_sheet, testing::Values("general", "scifi", "scanned"),
                         [](const auto& set) { return set.param; });

TEST_P(stock_sheet, holds_solid_surfaces_then_cut_out_sprites_then_nothing) {
    ASSERT_EQ(sheet.width(), sheet_size);
    ASSERT_EQ(sheet.height(), sheet_size);
    // With no half-transparent pixels, counting alpha 255 splits each tile exactly into picture
    // and background, which the counts below rely on.
    EXPECT_TRUE(std::ranges::all_of(sheet.pixels(), [](color c) { return c.a == 255 || c == transparent; }));
    for (int number = 0; number <= marker_tile; ++number) {
        const int opaque = opaque_pixels(tile(number));
        if (number <= destroyable_wall)
            EXPECT_EQ(opaque, tile_pixels) << number;
        else if (number < drawn_count)
            EXPECT_TRUE(opaque > 50 && opaque < tile_pixels) << number;
        else
            EXPECT_EQ(opaque, 0) << number;
    }
}

TEST_P(stock_sheet, repeats_no_tile_and_is_the_same_every_time) {
    std::vector<image> seen;
    for (int number = 0; number < drawn_count; ++number) {
        EXPECT_EQ(std::ranges::count(seen, tile(number)), 0) << number;
        seen.push_back(tile(number));
    }
    EXPECT_TRUE(paint_stock_sheet(set) == sheet);
}

TEST_P(stock_sheet, has_surfaces_whose_edges_meet_as_gently_as_their_insides) {
    for (int number = walls.first; number < doors.first; ++number) {
        const image surface = tile(number);
        for (const bool rows : {false, true}) {
            // Walls may end on a dark joint, which would fail the comparison below; grounds get no
            // such excuse.
            if (!grounds.contains(number) && ends_on_a_joint(surface, rows)) continue;
            int sharpest = 0;
            for (int line = 0; line < last; ++line)
                sharpest = std::max(sharpest, step_after(surface, line, rows));
            // The seam is measured against the tile's own sharpest inner step, with 15% to spare:
            // if that step is 1000, a seam of 1150 still passes and 1151 fails.
            EXPECT_LE(step_after(surface, last, rows), sharpest * 1.15) << number << (rows ? " rows" : "");
        }
    }
}

TEST_P(stock_sheet, stands_figures_on_the_floor_and_lets_arms_come_from_below) {
    for (int number = pistol_idle; number < drawn_count; ++number) {
        if (crosshairs.contains(number) || hud_icons.contains(number)) continue;
        // The crop is the bottom row, one pixel high; at least three opaque pixels there keep the
        // picture from floating above the edge.
        EXPECT_GT(opaque_pixels(tile(number).cropped({0, last, tile_size, 1})), 2) << number;
    }
}

TEST_P(stock_sheet, has_a_solid_sample_that_starts_with_its_first_wall) {
    const image sample = paint_stock_sample(set);
    EXPECT_EQ(sample.width(), 4 * tile_size);
    EXPECT_EQ(opaque_pixels(sample), 8 * tile_pixels);
    EXPECT_TRUE(sample.cropped(tile_area(0)) == tile(0));
}

// A project keeps its sheet and sample as PNG files, and reads them back through the checks that guard the
// decoder from strangers' pictures.
TEST_P(stock_sheet, comes_back_from_its_png_as_it_was_painted) {
    EXPECT_TRUE(decode_image(encode_png(sheet).value()) == sheet);
    const image sample = paint_stock_sample(set);
    EXPECT_TRUE(decode_image(encode_png(sample).value()) == sample);
}

TEST(stock_sets, are_found_by_their_exact_names) {
    EXPECT_EQ(find_stock_set("general"), stock_set::general);
    EXPECT_EQ(find_stock_set("scifi"), stock_set::scifi);
    EXPECT_EQ(find_stock_set("scanned"), stock_set::scanned);
    for (const char* name : {"", "General", "sci"}) EXPECT_FALSE(find_stock_set(name));
}

TEST(selection_marker, is_a_solid_yellow_tile) {
    const image marker = paint_selection_marker();
    EXPECT_EQ(opaque_pixels(marker), tile_pixels);
    EXPECT_TRUE(
        std::ranges::all_of(marker.pixels(), [](color c) { return c.r > 200 && c.g > 150 && c.b < 50; }));
    EXPECT_TRUE(decode_image(encode_png(marker).value()) == marker);
}

}  // namespace
}  // namespace brackwind
