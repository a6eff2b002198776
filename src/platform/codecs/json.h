// JSON as plain texts, lists and maps.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brackwind {

struct json_value;
using json_list = std::vector<json_value>;
using json_map = std::map<std::string, json_value, std::less<>>;

struct json_value {
    // A number is held as its decimal text; true, false and null are empty texts.
    std::variant<std::string, json_list, json_map> content;

    // Each is null when the value is of another kind, or has no such member.
    const json_list* list() const { return std::get_if<json_list>(&content); }
    const json_map* map() const { return std::get_if<json_map>(&content); }
    const json_value* member(std::string_view name) const;
    // Empty when there is no such member, or it is a list or a map.
    std::string member_text(std::string_view name) const;
};

// Nothing when the text is not JSON, or longer than 4 MiB. What lies more than 16 levels deep reads as an
// empty text.
std::optional<json_value> decode_json(std::string_view text);
// Bytes that are not UTF-8 become the replacement character.
std::string encode_json(const json_value& value);

}  // namespace brackwind
