#include "art/sheets/stock_sheets.h"

#include "art/sheets/stock_tiles.h"
#include "platform/images/tile_sheet.h"

namespace brackwind {
namespace {

image framed_tile(color frame, color face) {
    image tile(tile_size, tile_size, frame);
    tile.fill({1, 1, tile_size - 2, tile_size - 2}, face);
    return tile;
}

}  // namespace

std::optional<stock_set> find_stock_set(std::string_view name) {
    if (name == "general") return stock_set::general;
    if (name == "scifi") return stock_set::scifi;
    if (name == "scanned") return stock_set::scanned;
    return std::nullopt;
}

image paint_stock_sheet(stock_set set) {
    image sheet(sheet_size, sheet_size);
    for (int tile = 0; tile < stock_tiles::drawn_count; ++tile) {
        const color face = color::rgb(180 + tile * 37, 80 + tile * 59, 60 + 70 * static_cast<int>(set));
        sheet.paste(framed_tile(black, face), tile_area(tile).x, tile_area(tile).y);
    }
    return sheet;
}

image paint_stock_sample(stock_set set) {
    return paint_stock_sheet(set).cropped({0, 0, 4 * tile_size, 2 * tile_size});
}

image paint_selection_marker() {
    return framed_tile(color::hex(0xe0a800), color::hex(0xffdd00));
}

}  // namespace brackwind
