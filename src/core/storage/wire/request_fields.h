// Reads what `request_body` writes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brackwind {

// Borrows from the body. Pieces that are no field are skipped; of two fields with one key the first counts.
class request_fields {
public:
    explicit request_fields(std::string_view body);

    // Each gives nothing when the field is missing or not of that form.
    std::optional<std::string> text(char key) const;
    std::optional<std::int64_t> number(char key) const;
    std::optional<std::string_view> raw(char key) const;

private:
    std::map<char, std::string_view> values_;
};

// Numbers in requests are decimal digits and nothing else: no sign, no fraction, no blanks.
std::optional<std::int64_t> parse_digits(std::string_view text);

}  // namespace brackwind
