/*
 * Takes a text apart into lines, replaces the value of one random line, and joins the lines again.
 */
#include "fuzz/line_mutation.h"

#include "fuzz/chance.h"
#include "platform/base/text.h"

namespace brackwind {
namespace {

std::size_t value_start(std::string_view line) {
    const std::size_t equals = line.find('=');
    // "a=5" gives 2 and a plain "5" gives 0, so a line without a key is replaced whole.
    return equals == line.npos ? 0 : equals + 1;
}

std::string other_value(std::string_view donor, random_generator& random) {
    if (one_in(4, random)) return std::to_string(random.between(-64, 64));
    // A quarter of the values are numbers and nine sixteenths awkward ones, which leaves three in
    // sixteen to the donor.
    if (!one_in(4, random)) return std::string(any_of(awkward_values, random));
    const auto lines = split(donor, '\n');
    const std::string_view line = any_of(lines, random);
    return std::string(line.substr(value_start(line)));
}

}  // namespace

std::string with_changed_line(std::string_view text, std::string_view donor, random_generator& random) {
    const auto lines = split(text, '\n');
    // Kept by address, so that of several equal lines only one changes.
    const std::string_view* const chosen = &any_of(lines, random);
    std::string changed;
    for (const std::string_view& line : lines) {
        if (&line != chosen) {
            changed.append(line).push_back('\n');
        } else if (!one_in(16, random)) {
            // One time in sixteen this is skipped too, and the line is left out.
            changed.append(line.substr(0, value_start(line)))
                .append(other_value(donor, random))
                .push_back('\n');
        }
    }
    if (!changed.empty()) changed.pop_back();
    return changed;
}

}  // namespace brackwind
