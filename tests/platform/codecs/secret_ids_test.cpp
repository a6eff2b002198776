/*
 * Checks that random ids have the lower-case 8-4-4-4-12 hex form and differ between two calls, and
 * that hashing gives SHA-256's known digest for "abc".
 */
#include <gmock/gmock.h>

#include "platform/codecs/digest.h"
#include "platform/codecs/random_id.h"

namespace brackwind {
namespace {

TEST(secret_ids, are_36_characters_and_differ) {
    EXPECT_THAT(random_id(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(random_id(), random_id());
}

TEST(secret_ids, are_hashed_with_sha256) {
    EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace brackwind
