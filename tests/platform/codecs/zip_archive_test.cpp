/*
 * Builds small archives in memory and reads entries back by name, under a size limit, and from
 * damaged bytes.
 */
#include "platform/codecs/zip_archive.h"

#include <gtest/gtest.h>

#include <vector>

namespace brackwind {
namespace {

std::string zipped(const std::vector<zip_entry>& entries) {
    return make_zip(entries).value();
}

TEST(zip_archive, gives_only_the_entry_of_exactly_that_name) {
    // The length is given because the bytes contain a zero, which would end a plain literal.
    const std::string bytes("a\0\xff", 3);
    const std::string archive =
        zipped({{"../game", "outside"}, {"game", bytes}, {"deep/icon", "x"}, {"empty", ""}});

    EXPECT_EQ(extract_from_zip(archive, "game", 100), bytes);
    EXPECT_EQ(extract_from_zip(archive, "empty", 0), "");
    EXPECT_EQ(extract_from_zip(archive, "GAME", 100), std::nullopt);
    EXPECT_EQ(extract_from_zip(archive, "icon", 100), std::nullopt);
    EXPECT_EQ(make_zip(std::vector<zip_entry>{{"twice", "1"}, {"twice", "2"}}), std::nullopt);
}

TEST(zip_archive, keeps_to_the_limit_whatever_size_the_archive_claims) {
    const std::string zeros(100'000, '\0');
    std::string archive = zipped({{"bomb", zeros}});
    EXPECT_EQ(extract_from_zip(archive, "bomb", zeros.size()), zeros);
    // The limit is inclusive: 100,000 bytes pass a limit of 100,000 but not one of 99,999.
    EXPECT_EQ(extract_from_zip(archive, "bomb", zeros.size() - 1), std::nullopt);

    constexpr int size_in_directory_entry = 24;
    // Makes the central directory claim a size of 1 byte. The limit of 1000 must still hold
    // against what really unpacks.
    archive.replace(archive.find("PK\1\2") + size_in_directory_entry, 4, "\1\0\0\0", 4);
    EXPECT_EQ(extract_from_zip(archive, "bomb", 1000), std::nullopt);
}

TEST(zip_archive, a_damaged_archive_never_gives_other_bytes) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    const std::string archive = zipped({{"game", text}});
    for (std::size_t at = 0; at < archive.size(); ++at) {
        EXPECT_EQ(extract_from_zip(archive.substr(0, at), "game", 1000), std::nullopt) << at;
        std::string damaged = archive;
        damaged[at] ^= 0x10;
        // A refusal counts as a pass, and so does the true text, since a flipped bit may sit in a
        // field that extraction does not need.
        EXPECT_EQ(extract_from_zip(damaged, "game", 1000).value_or(text), text) << at;
    }
}

}  // namespace
}  // namespace brackwind
