// UTF-8 texts, and numbers as text in a form that never depends on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwind {

// Bytes that are not UTF-8 become the replacement character.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view characters);
int character_count(std::string_view text);

// For formats that hold one byte a character. A character above 255 becomes "?".
std::string to_latin1(std::string_view text);
std::string from_latin1(std::string_view bytes);

// Every carriage return and line feed replaced by a blank.
std::string single_line(std::string_view text);
// The app's texts mark a line break with "#"; the painter wants line feeds.
std::string with_line_breaks(std::string_view text);
bool has_control_characters(std::string_view text);

std::string lower_case(std::string_view text);
// Knows the letters of Latin-1.
std::string upper_case(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);

// Every field between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
// Field `n`, counted from 0; a number past the last field gives the last field.
std::string string_extract(std::string_view text, std::string_view separator, int n);

// A whole number without a point, any other with two decimals.
std::string number_text(double number);
// Nothing unless the text, blanks around it aside, is one finite decimal number.
std::optional<double> parse_number(std::string_view text);
// As files are read: what is no number counts as 0.
double read_number(std::string_view text);
// Only the form in which the app writes numbers: an optional minus sign, digits, and an optional point
// followed by digits. Blanks, a bare fraction (".5"), a trailing point ("5.") and all else are no number.
std::optional<double> parse_written_number(std::string_view text);
// Drops the fraction and stays within a thousand million either way, so that the sum of two cannot overflow.
int to_whole(double number);

}  // namespace brackwind
