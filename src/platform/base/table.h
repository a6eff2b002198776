// The way from a stored number to a row of a table.
#pragma once

#include <iterator>

namespace brackwind {

// Row `row`, or the nearest one that exists.
template <class table_type>
constexpr const auto& nearest_row(const table_type& table, int row) {
    const int last = static_cast<int>(std::size(table)) - 1;
    return table[row < 0 ? 0 : row > last ? last : row];
}

// Row `row`, or null when the table has none of that number.
template <class table_type>
constexpr auto* find_row(table_type& table, int row) {
    return row >= 0 && row < static_cast<int>(std::size(table)) ? &table[row] : nullptr;
}

}  // namespace brackwind
