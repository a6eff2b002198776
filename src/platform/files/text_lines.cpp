/*
 * Walks a text line by line from a moving position, and builds such a text by appending lines that
 * each end in LF.
 */
#include "platform/files/text_lines.h"

#include <algorithm>

#include "platform/base/text.h"

namespace brackwind {

std::size_t line_reader::lines_left() const {
    if (at_end()) return 0;
    const std::string_view rest = std::string_view(text_).substr(position_);
    // A last line without a break counts too: "a\nb" and "a\nb\n" both give 2.
    return std::ranges::count(rest, '\n') + (rest.back() == '\n' ? 0 : 1);
}

std::string_view line_reader::line() {
    if (at_end()) return {};
    const std::size_t end = std::min(text_.find('\n', position_), text_.size());
    std::string_view line = std::string_view(text_).substr(position_, end - position_);
    // After an unended last line this lies one past the size, which `at_end` allows for.
    position_ = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

double line_reader::number() {
    return read_number(line());
}

int line_reader::whole() {
    return to_whole(number());
}

line_writer& line_writer::line(std::string_view text) {
    text_.append(single_line(text)).push_back('\n');
    return *this;
}

line_writer& line_writer::number(double value) {
    return line(number_text(value));
}

}  // namespace brackwind
