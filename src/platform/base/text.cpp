/*
 * Turns UTF-8 bytes into characters and back, and numbers into text and back. What has to see
 * whole characters (counting, Latin-1, capitals) goes through `decode_utf8`, which repairs
 * ill-formed input first. Lower case and line breaks are handled byte by byte, which leaves longer
 * sequences intact because the bytes replaced are ASCII. The number readers all end in
 * `parse_number`, and `to_whole` sets the range that `number_text` prints as an int.
 */
#include "platform/base/text.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace brackwind {

std::u32string decode_utf8(std::string_view text) {
    // A blank at the end makes a sequence that is cut short an invalid one like any other.
    const std::string closed = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(closed.begin(), closed.end(), std::back_inserter(valid));
    std::u32string characters;
    // `valid` is well formed by now, so the unchecked conversion will do; stopping one byte early
    // leaves out the added blank.
    utf8::unchecked::utf8to32(valid.begin(), valid.end() - 1, std::back_inserter(characters));
    return characters;
}

std::string encode_utf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

int character_count(std::string_view text) {
    return static_cast<int>(decode_utf8(text).size());
}

std::string to_latin1(std::string_view text) {
    std::string bytes;
    // A byte that is not UTF-8 ends up as "?" too, since the replacement character lies above 255.
    for (const char32_t character : decode_utf8(text))
        bytes += character > 255 ? '?' : static_cast<char>(character);
    return bytes;
}

std::string from_latin1(std::string_view bytes) {
    std::u32string characters;
    // Without the cast, a byte from 128 up would turn negative where char is signed, and so become
    // a huge character number.
    for (const char byte : bytes) characters += static_cast<unsigned char>(byte);
    return encode_utf8(characters);
}

std::string single_line(std::string_view text) {
    std::string line(text);
    std::ranges::replace_if(
        line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

std::string with_line_breaks(std::string_view text) {
    std::string lines(text);
    std::ranges::replace(lines, '#', '\n');
    return lines;
}

bool has_control_characters(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < 32 || c == 127; });
}

std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Letters beyond ASCII keep their case, so `equal_ignoring_case` tells "É" from "é".
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string upper_case(std::string_view text) {
    std::u32string characters = decode_utf8(text);
    for (char32_t& c : characters) {
        // Small letters lie 32 above their capitals: à (224) becomes À (192). ÷ would turn into ×,
        // while ß and ÿ fall outside the range and stay.
        if ((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷')) c -= U'a' - U'A';
    }
    return encode_utf8(characters);
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return lower_case(a) == lower_case(b);
}

// The fields are views into the caller's text, which must outlive them. "a,,b" gives "a", "" and
// "b"; an empty text gives one empty field.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    return fields;
}

std::string string_extract(std::string_view text, std::string_view separator, int n) {
    for (; n > 0; --n) {
        const auto end = text.find(separator);
        if (end == text.npos) break;
        text.remove_prefix(end + separator.size());
    }
    return std::string(text.substr(0, text.find(separator)));
}

std::string number_text(double number) {
    if (!std::isfinite(number) || number == 0) return "0";
    if (number != std::floor(number)) {
        // Rounded beforehand so that halves go away from zero: 0.125 gives "0.13", where
        // formatting alone would give "0.12". A number such as -0.004 rounds to minus zero, hence
        // the next line.
        const std::string text = fmt::format("{:.2f}", std::round(number * 100) / 100);
        return text == "-0.00" ? "0.00" : text;
    }
    // Beyond a thousand million `to_whole` clamps, the comparison fails, and the double itself is
    // printed.
    return number == to_whole(number) ? std::to_string(to_whole(number)) : fmt::format("{:.0f}", number);
}

std::optional<double> parse_number(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    const char* const last = text.data() + text.size();

    // Nearly every stored number is a small whole one, and those are read several times as fast.
    int whole = 0;
    // "12.5" stops at the point and 3000000000 overflows an int; both fall through to the double
    // below.
    if (const auto read = std::from_chars(text.data(), last, whole);
        read.ec == std::errc{} && read.ptr == last) {
        return whole;
    }
    double number = 0;
    // The fixed format leaves an exponent unread, so "1e5" is refused; "inf" and "nan" are read
    // but fail the finite test.
    const auto read = std::from_chars(text.data(), last, number, std::chars_format::fixed);
    if (read.ec != std::errc{} || read.ptr != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

double read_number(std::string_view text) {
    return parse_number(text).value_or(0);
}

std::optional<double> parse_written_number(std::string_view text) {
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    std::string_view unsigned_part = text;
    if (unsigned_part.starts_with('-')) unsigned_part.remove_prefix(1);
    const auto point = unsigned_part.find('.');
    // In "1.2.3" the second part is "2.3", whose point is no digit, so the text is refused.
    const bool written = digits(unsigned_part.substr(0, point)) &&
                         (point == text.npos || digits(unsigned_part.substr(point + 1)));
    // Too many digits for a double still read as no number.
    return written ? parse_number(text) : std::nullopt;
}

int to_whole(double number) {
    // NaN would pass through the clamp, and converting it to int is undefined.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, -1e9, 1e9));
}

}  // namespace brackwind
