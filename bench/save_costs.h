// What a save costs: the time of a big model's first save, and how often a new project waits for the disk.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace brackwind {

void register_save_timings();

using print_row_function = std::function<void(std::string_view what, double measured,
                                              std::optional<double> goal, std::string_view unit)>;
void print_flush_counts(const print_row_function& print_row);

}  // namespace brackwind
