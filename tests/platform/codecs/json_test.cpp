/*
 * Checks that JSON text decodes to values or is refused as a whole, and that encoding gives valid
 * JSON even for bytes that are not UTF-8.
 */
#include "platform/codecs/json.h"

#include <gtest/gtest.h>

namespace brackwind {
namespace {

TEST(json, numbers_read_as_their_text_and_everything_else_as_empty) {
    // The id is 2^53 + 1, which a double cannot hold, so it must not pass through one on its way
    // to text.
    const json_value value =
        decode_json(R"({"text": "\u00e9", "id": 9007199254740993, "whole": 12.0, "part": -4.5, "null": null,
                        "list": [1]})")
            .value();
    const std::pair<const char*, const char*> members[] = {
        {"text", "é"},   {"id", "9007199254740993"},
        {"whole", "12"}, {"part", "-4.5"},
        {"null", ""},    {"list", ""},
        {"missing", ""},
    };
    for (const auto& [name, text] : members) EXPECT_EQ(value.member_text(name), text) << name;
}

TEST(json, refuses_what_is_not_json_or_too_long) {
    // Text after the value, invalid UTF-8 and a number too large for a double are all refused.
    for (const char* text : {"", "failed", "[1,", "[] x", "\"\xff\"", "1e999"})
        EXPECT_FALSE(decode_json(text)) << text;
    EXPECT_FALSE(decode_json('"' + std::string(5 << 20, 'a') + '"'));
}

TEST(json, deep_nesting_does_not_overflow_the_stack) {
    constexpr int depth = 200'000;
    EXPECT_FALSE(decode_json(std::string(depth, '[')));
    // Balanced brackets at the same depth must succeed, destruction included.
    EXPECT_TRUE(decode_json(std::string(depth, '[') + std::string(depth, ']')).value().list());
}

TEST(json, encodes_any_bytes_as_valid_json) {
    const json_value value{json_map{{"a", {json_list{{"\"\n\xff"}}}}}};
    EXPECT_EQ(encode_json(value), R"({"a":["\"\n)"
                                  "\uFFFD"
                                  R"("]})");
}

}  // namespace
}  // namespace brackwind
