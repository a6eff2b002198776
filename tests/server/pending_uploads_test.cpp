#include "server/pending_uploads.h"

#include <gtest/gtest.h>

#include "core/storage/wire/endpoints.h"

namespace brackwind::game_server {
namespace {

const upload_key first{1}, second{2}, third{3};

TEST(pending_uploads, past_either_limit_the_one_silent_longest_goes) {
    for (const upload_limits limits : {upload_limits{.uploads = 2}, upload_limits{.pack_bytes = 7}}) {
        pending_uploads uploads(limits);
        uploads.begin({.key = first});
        uploads.begin({.key = second, .pack = "two"});
        ASSERT_TRUE(uploads.add_part(first, 0, "one"));
        uploads.begin({.key = third, .pack = "3rd"});

        EXPECT_TRUE(uploads.take(first));
        EXPECT_FALSE(uploads.take(second));
        EXPECT_TRUE(uploads.take(third));
    }
}

TEST(pending_uploads, parts_add_up_to_no_more_than_the_largest_pack) {
    pending_uploads uploads;
    uploads.begin({.key = first, .pack = std::string(largest_pack - 1, 'x')});
    EXPECT_TRUE(uploads.add_part(first, 0, "x"));
    EXPECT_FALSE(uploads.add_part(first, 1, "x"));
}

// A finalize holds its pack and the archive made of it: until it ends, that counts against the limit, so that
// uploads arriving meanwhile give way, and a finalize that would pass the limit waits for the others.
TEST(pending_uploads, what_a_finalize_holds_counts_until_it_ends) {
    const std::string pack(10, 'x');
    pending_uploads uploads({.pack_bytes = pending_uploads::finalizing_cost(pack.size()) + pack.size()});
    uploads.begin({.key = first, .pack = pack});
    uploads.begin({.key = second, .pack = pack});
    {
        const auto finalizing = uploads.take_to_finalize(first);
        ASSERT_TRUE(finalizing);
        EXPECT_EQ(finalizing->upload.pack, pack);
        EXPECT_THROW(uploads.take_to_finalize(second), pending_uploads::busy);
        // The one waiting still fits beside it, and a newer one pushes it out.
        uploads.begin({.key = third, .pack = pack});
        EXPECT_THROW(uploads.take_to_finalize(third), pending_uploads::busy);
        EXPECT_FALSE(uploads.take(second));
    }
    EXPECT_FALSE(uploads.take_to_finalize(first));
    EXPECT_TRUE(uploads.take_to_finalize(third));
}

}  // namespace
}  // namespace brackwind::game_server
