/*
 * Pins down how numbers and characters pass between text and values: what is written, what is
 * accepted, and what stands in for input that cannot be read.
 */
#include "platform/base/text.h"

#include <gtest/gtest.h>

namespace brackwind {
namespace {

TEST(text, writes_numbers_whole_or_with_two_decimals) {
    // A zero has no minus sign, even when rounding makes it, as with -0.001. Halves round away
    // from zero here: 0.125 gives 0.13.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},        {-0.0, "0"},      {-1, "-1"},        {16777215, "16777215"}, {1e12, "1000000000000"},
        {2.5, "2.50"},   {-0.25, "-0.25"}, {1.0 / 3, "0.33"}, {1.257, "1.26"},        {0.125, "0.13"},
        {-0.001, "0.00"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(number_text(number), text);
}

TEST(text, reads_only_finite_decimal_numbers) {
    EXPECT_EQ(parse_number(" -4.50 "), -4.5);
    EXPECT_EQ(parse_number("99999999999"), 99999999999.0);
    for (const char* text : {"", " ", "ARIAL", "12px", "nan", "inf", "1e999", "1,5"})
        EXPECT_FALSE(parse_number(text)) << text;
    // Four hundred nines overflow a double, so the fallback 0 is given. Conversion to a whole
    // number instead stops at a billion.
    EXPECT_EQ(read_number(std::string(400, '9')), 0);
    EXPECT_EQ(to_whole(1e300), 1'000'000'000);
}

TEST(text, reads_written_numbers_only_in_the_form_the_app_writes) {
    const std::pair<const char*, double> numbers[] = {
        {"0", 0}, {"-1", -1}, {"4.50", 4.5}, {"-0.25", -0.25}, {"007", 7}};
    for (const auto& [text, number] : numbers) EXPECT_EQ(parse_written_number(text), number) << text;
    // A point needs digits on both sides.
    for (const char* text :
         {"", "-", " 5", "5 ", ".5", "5.", "-.5", "+5", "1e3", "5..0", "1.2.3", "0x10", "--1"})
        EXPECT_FALSE(parse_written_number(text)) << text;
    EXPECT_FALSE(parse_written_number(std::string(400, '9')));
}

TEST(text, extracts_fields_and_repeats_the_last) {
    EXPECT_EQ(string_extract("1,2,3,4,5,6", ",", 0), "1");
    EXPECT_EQ(string_extract("1,2,3,4,5,6", ",", 5), "6");
    EXPECT_EQ(string_extract("1,2,3,4,5,6", ",", 7), "6");
    EXPECT_EQ(string_extract("a,,c", ",", 1), "");
}

TEST(text, counts_characters_and_survives_broken_utf8) {
    EXPECT_EQ(character_count("Grüße €"), 7);
    // The literal is split because a hex escape would otherwise swallow the b. The cut-off
    // two-byte sequence becomes one replacement character.
    EXPECT_EQ(decode_utf8("a\xff"
                          "b\xe2\x82"),
              U"a\ufffdb\ufffd");
    EXPECT_EQ(to_latin1("é€"), "\xe9?");
    EXPECT_EQ(from_latin1("\xe9"), "é");
}

}  // namespace
}  // namespace brackwind
