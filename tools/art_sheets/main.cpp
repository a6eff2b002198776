// Remakes the pictures of docs/art.md: each stock sheet enlarged, with its tiles numbered.
#include <cstdio>
#include <string>

#include "art/sheets/stock_sheets.h"
#include "art/sheets/stock_tiles.h"
#include "platform/images/image_file.h"
#include "platform/images/tile_sheet.h"

namespace brackwind {
namespace {

constexpr int zoom = 2;
constexpr int shown_size = tile_size * zoom;
constexpr int gap = 4;
// Holds a digit's five dots at zoom 2, 10 pixels, and the 2 pixels left above it.
constexpr int caption_height = 16;

// Three dots wide and five high: one octal digit to a row.
constexpr int digit_shapes[] = {075557, 026227, 071747, 071717, 055711,
                                074717, 074757, 071111, 075757, 075717};

// Bit 14 is the top left dot and bit 0 the bottom right. For the digit 1, 026227 has rows 2, 6, 2,
// 2, 7; dot 4 is the middle of the second row, where 6 is binary 110, so a square is filled at x +
// 2, y + 2.
void write_number(image& page, int number, int x, int y) {
    for (const char digit : std::to_string(number)) {
        for (int dot = 0; dot < 15; ++dot) {
            if (digit_shapes[digit - '0'] >> (14 - dot) & 1)
                page.fill({x + dot % 3 * zoom, y + dot / 3 * zoom, zoom, zoom}, color::hex(0xa0a0a0));
        }
        // Three dots of digit and one of space.
        x += 4 * zoom;
    }
}

image numbered_tiles(const image& sheet) {
    // Rounds up, so that a last row that is not full still gets its place: 17 tiles at 8 to a row
    // would take 3 rows.
    constexpr int rows = (stock_tiles::drawn_count + tiles_per_row - 1) / tiles_per_row;
    constexpr int column_width = shown_size + gap;
    constexpr int row_height = shown_size + caption_height;
    image page(gap + tiles_per_row * column_width, gap + rows * row_height, color::hex(0x1c1c28));
    for (int tile = 0; tile < stock_tiles::drawn_count; ++tile) {
        const int x = gap + tile % tiles_per_row * column_width;
        const int y = gap + tile / tiles_per_row * row_height;
        // The plate goes down before the tile is blended over it, so it shows through wherever the
        // tile is transparent.
        page.fill({x, y, shown_size, shown_size}, color::hex(0x5a5a74));
        page.blend(sheet.cropped(tile_area(tile)).stretched(shown_size, shown_size), x, y);
        write_number(page, tile, x, y + shown_size + zoom);
    }
    return page;
}

outcome save_pictures(const path& folder) {
    outcome result = outcome::done();
    for (const std::string name : {"general", "scifi", "scanned"}) {
        const image sheet = paint_stock_sheet(find_stock_set(name).value());
        // `&=` does not short-circuit, so the other sheets are still painted and saved after one
        // fails.
        result &= save_png(folder / ("sheet_" + name + ".png"), numbered_tiles(sheet));
    }
    return result;
}

}  // namespace
}  // namespace brackwind

// Exits with 2 for wrong usage, 1 when a picture could not be saved and 0 when all were.
int main(int argument_count, char** arguments) {
    if (argument_count != 2) {
        std::fputs("Usage: show_art_sheets <folder>\n", stderr);
        return 2;
    }
    const brackwind::outcome saved = brackwind::save_pictures(arguments[1]);
    if (!saved) std::fprintf(stderr, "Could not write %s\n", saved.failed_file().c_str());
    return saved ? 0 : 1;
}
