/*
 * Stores progress as single lines of text and checks them strictly when reading. The readers
 * report no damage to their caller: a bad level number turns into the starting value, and one bad
 * number in the grid discards all of its rows.
 */
#include "core/storage/progress_files.h"

#include "platform/base/text.h"
#include "platform/files/text_lines.h"

namespace brackwind {
namespace {

std::optional<carried_state_row> parse_row(std::string_view text) {
    carried_state_row row{};
    const auto fields = split(text, ',');
    // One number too many or too few rejects the row, and with it the file.
    if (fields.size() != row.size()) return std::nullopt;
    for (std::size_t column = 0; column < row.size(); ++column) {
        const auto number = parse_number(fields[column]);
        if (!number) return std::nullopt;
        row[column] = to_whole(*number);
    }
    return row;
}

}  // namespace

std::optional<int> read_level_progress(const path& file) {
    if (!file_exists(file)) return std::nullopt;
    const auto number = parse_number(line_reader::open(file).line());
    // A negative number counts as damage, but 0 is accepted.
    return number && *number >= 0 ? to_whole(*number) : new_game_progress;
}

outcome write_level_progress(const path& file, int level_index) {
    return line_writer().number(level_index).save(file);
}

carried_state_grid read_carried_state(const path& file) {
    auto lines = line_reader::open(file);
    std::string_view line = lines.line();
    // Without the closing ";" the line may have been cut off inside a row, so none of it is used.
    if (!line.ends_with(';')) return {};
    line.remove_suffix(1);

    carried_state_grid grid;
    for (const std::string_view text : split(line, ';')) {
        const auto row = parse_row(text);
        if (!row) return {};
        grid.push_back(*row);
    }
    return grid;
}

outcome write_carried_state(const path& file, const carried_state_grid& grid) {
    std::string line;
    for (const carried_state_row& row : grid) {
        for (const int value : row) line.append(std::to_string(value)).push_back(',');
        // Replaces the comma after the row's last number: a row that ends in 3 and 100 is first
        // "3,100," and then "3,100;".
        line.back() = ';';
    }
    return line_writer().line(line).save(file);
}

}  // namespace brackwind
