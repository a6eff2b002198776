/*
 * Converts between JSON text and a plain tree of texts, lists and maps. Decoding parses with the
 * library and copies the result through `to_plain`; encoding builds a library value with
 * `from_plain` and dumps it. Numbers become text on the way in and stay text on the way out, so 5
 * comes back as "5".
 */
#include "platform/codecs/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace brackwind {
namespace {

using nlohmann::json;

// A decoded value takes many times the room of its text.
constexpr std::size_t longest_text = std::size_t{4} << 20;
// The library parses and frees without recursion; only the plain copy has to be kept shallow.
constexpr int deepest_level = 16;

json_value to_plain(const json& value, int levels_left) {
    if (value.is_string()) return {value.get<std::string>()};
    if (value.is_number_float()) return {fmt::format("{}", value.get<double>())};
    // Whole numbers keep their exact digits, which a double would lose beyond 2^53.
    if (value.is_number()) return {value.dump()};
    // True, false and null become a default value, and so does a list or map inside sixteen
    // others; texts and numbers at that depth are kept.
    if (!value.is_structured() || levels_left == 0) return {};
    if (value.is_array()) {
        json_list list;
        for (const json& element : value) list.push_back(to_plain(element, levels_left - 1));
        return {std::move(list)};
    }
    json_map map;
    for (const auto& [name, member] : value.items()) map[name] = to_plain(member, levels_left - 1);
    return {std::move(map)};
}

json from_plain(const json_value& value) {
    if (const json_list* list = value.list()) {
        // Made an array explicitly, since an empty list would otherwise be written as null; the
        // same goes for the object below.
        json array = json::array();
        for (const json_value& element : *list) array.push_back(from_plain(element));
        return array;
    }
    if (const json_map* map = value.map()) {
        json object = json::object();
        for (const auto& [name, member] : *map) object[name] = from_plain(member);
        return object;
    }
    return std::get<std::string>(value.content);
}

}  // namespace

// The pointer leads into this value's own map, so it lasts no longer than that entry.
const json_value* json_value::member(std::string_view name) const {
    const json_map* members = map();
    if (!members) return nullptr;
    const auto found = members->find(name);
    return found == members->end() ? nullptr : &found->second;
}

std::string json_value::member_text(std::string_view name) const {
    const json_value* found = member(name);
    const std::string* text = found ? std::get_if<std::string>(&found->content) : nullptr;
    return text ? *text : "";
}

std::optional<json_value> decode_json(std::string_view text) {
    if (text.size() > longest_text) return std::nullopt;
    const json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return std::nullopt;
    return to_plain(parsed, deepest_level);
}

std::string encode_json(const json_value& value) {
    // With the replace handler, ill-formed UTF-8 in a text is written as the replacement character
    // instead of making the dump throw.
    return from_plain(value).dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

}  // namespace brackwind
