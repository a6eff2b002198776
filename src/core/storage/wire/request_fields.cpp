/*
 * Splits a body once into views by key. Each getter then works from `raw`, so a number is first
 * decoded from Base64 and then parsed as digits.
 */
#include "core/storage/wire/request_fields.h"

#include <charconv>

#include "platform/base/text.h"
#include "platform/codecs/base64.h"

namespace brackwind {

request_fields::request_fields(std::string_view body) {
    for (const std::string_view field : split(body, '&')) {
        // Only the second character is tested, so the "=" that pads Base64 stays in the value:
        // "a=NQ==" gives "NQ==". `emplace` leaves an earlier field with the same key in place.
        if (field.size() >= 2 && field[1] == '=') values_.emplace(field[0], field.substr(2));
    }
}

std::optional<std::string> request_fields::text(char key) const {
    const auto value = raw(key);
    return value ? base64_decode(*value) : std::nullopt;
}

std::optional<std::int64_t> request_fields::number(char key) const {
    // A missing or unreadable text becomes empty, which `parse_digits` refuses.
    return parse_digits(text(key).value_or(""));
}

std::optional<std::string_view> request_fields::raw(char key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::int64_t> parse_digits(std::string_view text) {
    std::int64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    // `from_chars` takes a minus sign itself, so without the last test "-5" would pass. "12a"
    // stops before the end, and a number beyond 64 bits sets `ec`.
    if (read.ec != std::errc{} || read.ptr != end || text.starts_with('-')) return std::nullopt;
    return number;
}

}  // namespace brackwind
