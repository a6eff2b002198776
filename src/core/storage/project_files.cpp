/*
 * Holds the line formats that project files and model exports have in common. Reading and writing
 * walk the same tables of member pointers, so the order of the measures is stated once for both
 * directions. Measures are bounded when they are read and written as they are.
 */
#include "core/storage/project_files.h"

#include <algorithm>

namespace brackwind {
namespace {

// The order of the entries is the order of the lines, so moving one would make existing files read
// wrongly.
constexpr double model_shape::*model_measures[] = {&model_shape::cx, &model_shape::cy, &model_shape::cz,
                                                   &model_shape::cs, &model_shape::cw, &model_shape::cl,
                                                   &model_shape::ch, &model_shape::rot};
constexpr double block_shape::*block_measures[] = {&block_shape::cx, &block_shape::cy, &block_shape::cz,
                                                   &block_shape::cw, &block_shape::cl, &block_shape::ch};

}  // namespace

bool is_kept_aside(std::string_view name) {
    const std::size_t ending = name.rfind(kept_aside);
    // Something must stand before the ending, so a file called just ".unreadable" does not count.
    if (ending == std::string_view::npos || ending == 0) return false;
    const std::string_view number = name.substr(ending + kept_aside.size());
    // After the ending comes nothing, or a hyphen and digits: "a.mod.unreadable-2" counts,
    // "a.mod.unreadable-" and "a.mod.unreadable-2x" do not.
    return number.empty() ||
           (number.size() > 1 && number[0] == '-' &&
            std::ranges::all_of(number.substr(1), [](char c) { return c >= '0' && c <= '9'; }));
}

void write_model_head(line_writer& lines, const class_model& model) {
    lines.line(model.UID.text()).line(model.name);
    for (const auto measure : model_measures) lines.number(model.*measure);
    lines.number(model.cmod).number(static_cast<double>(model.components.size()));
}

// Covers the shape only: the caller reads the id and the name before it and the number of blocks
// after it.
void read_model_shape(line_reader& lines, model_shape& shape) {
    for (const auto measure : model_measures) shape.*measure = read_measure(lines);
    shape.cmod = lines.number() != 0;
}

void write_block_shape(line_writer& lines, const block_shape& shape) {
    for (const auto measure : block_measures) lines.number(shape.*measure);
    lines.number(shape.ct);
}

void read_block_shape(line_reader& lines, block_shape& shape) {
    for (const auto measure : block_measures) shape.*measure = read_measure(lines);
    shape.ct = lines.whole();
}

double bounded_measure(double measure) {
    return std::clamp(measure, -1e8, 1e8);
}

double read_measure(line_reader& lines) {
    return bounded_measure(lines.number());
}

}  // namespace brackwind
