// The three texture sheets that a new project can start from, and the selection marker.
#pragma once

#include <optional>
#include <string_view>

#include "platform/images/image.h"

namespace brackwind {

enum class stock_set { general, scifi, scanned };

// The set called "general", "scifi" or "scanned".
std::optional<stock_set> find_stock_set(std::string_view name);

// A whole sheet, laid out as stock_tiles.h says. The marker's tile is left empty.
image paint_stock_sheet(stock_set set);
// Four by two tiles that show the set off: four walls above four sprites on a floor.
image paint_stock_sample(stock_set set);
// The opaque yellow tile that a selected thing wears.
image paint_selection_marker();

}  // namespace brackwind
