/*
 * Checks the text forms that requests travel in: fields with one-character keys, digit strings,
 * dash-joined bytes and a pack upload headed by its name. Values are compared with their exact
 * text and read back, and text that a reader cannot take gives an empty optional.
 */
#include <gtest/gtest.h>

#include "core/storage/wire/dashed_bytes.h"
#include "core/storage/wire/endpoints.h"
#include "core/storage/wire/pack_upload.h"
#include "core/storage/wire/request_body.h"
#include "core/storage/wire/request_fields.h"

namespace brackwind {
namespace {

TEST(request_fields, read_what_a_request_body_writes_with_nothing_url_decoded) {
    auto body = request_body::with_leading_ampersand();
    body.field('u', "\xfb\xff").field('n', "").field('c', 20).raw_field('d', "1-2");
    // Text and number fields go out as base64, raw ones as given: 20 becomes the digits 20, then
    // MjA=. The + stays a plus, so a reader that URL-decoded would turn it into a space and lose
    // the first byte.
    ASSERT_EQ(body.text(), "&u=+/8=&n=&c=MjA=&d=1-2");

    const request_fields fields(body.text());
    EXPECT_EQ(fields.text('u'), "\xfb\xff");
    EXPECT_EQ(fields.text('n'), "");
    EXPECT_EQ(fields.number('c'), 20);
    EXPECT_EQ(fields.raw('d'), "1-2");
    EXPECT_EQ(fields.text('d'), std::nullopt);
    EXPECT_EQ(fields.text('x'), std::nullopt);
    // Empty pieces, a u without =, the longer key uu and an empty key are all passed over. Of the
    // two u fields left, the first wins.
    EXPECT_EQ(request_fields("&&u&uu=1&=&u=2&u=3").raw('u'), "2");
}

TEST(request_fields, numbers_are_digits_alone) {
    // The last text has twenty digits and exceeds any 64-bit integer, so overflow is refused and
    // not wrapped.
    for (const char* text : {"", "-1", "+1", " 1", "1.5", "1x", "99999999999999999999"})
        EXPECT_EQ(parse_digits(text), std::nullopt) << text;
}

TEST(dashed_bytes, have_two_forms_and_hold_only_bytes) {
    // The length is given because the middle byte is zero and would end a C string.
    const std::string bytes("\7\0\xff", 3);
    EXPECT_EQ(dashed_byte_text(bytes), "7-0-255");
    EXPECT_EQ(icon_text(bytes), "7-0-255-");
    EXPECT_EQ(dashed_byte_text(""), "");
    EXPECT_EQ(parse_dashed_bytes("7-0-255"), bytes);
    EXPECT_EQ(parse_dashed_bytes("7-0-255-"), bytes);
    EXPECT_EQ(parse_dashed_bytes(""), "");
    for (const char* text : {"256", "-", "-1", "1--2", "1,2", "1-x", "1 "})
        EXPECT_EQ(parse_dashed_bytes(text), std::nullopt) << text;
}

TEST(pack_upload, carries_any_bytes_under_a_bounded_name) {
    const std::string name = upload_owner{"dev", "12_3"}.upload_name();
    // Base64 of dev_12_3. Reading it back splits at the first underscore, so the project part may
    // hold more of them.
    EXPECT_EQ(name, "ZGV2XzEyXzM=");
    const std::string body = encode_pack_upload({name, "\n&\n"});

    // Only the first newline ends the name; the later ones belong to the pack.
    const pack_upload upload = decode_pack_upload(body).value();
    EXPECT_EQ(upload.pack, "\n&\n");
    const upload_owner owner = upload_owner::from_upload_name(upload.upload_name).value();
    EXPECT_EQ(owner.developer_uid, "dev");
    EXPECT_EQ(owner.project_uid, "12_3");

    // ZGV2 is dev, with no underscore to split at.
    EXPECT_FALSE(upload_owner::from_upload_name("ZGV2"));
    EXPECT_FALSE(decode_pack_upload(std::string(longest_upload_name + 1, 'A') + "\npack"));
    EXPECT_FALSE(decode_pack_upload("name\n" + std::string(largest_pack + 1, 'x')));
}

}  // namespace
}  // namespace brackwind
