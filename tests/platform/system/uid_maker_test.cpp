/*
 * Makes more ids for one moment than its second has room for, and checks that none repeats or hits
 * a reserved one.
 */
#include "platform/system/uid_maker.h"

#include <gtest/gtest.h>

#include <set>

namespace brackwind {
namespace {

TEST(uid_maker, never_repeats_an_id_however_many_are_made_in_one_second) {
    std::tm moment{
        .tm_sec = 7, .tm_min = 5, .tm_hour = 9, .tm_mday = 2, .tm_mon = 2, .tm_year = 115, .tm_isdst = -1};
    const std::time_t now = std::mktime(&moment);
    random_generator random(1);
    uid_maker ids(random);
    ids.reserve("2015329570042");

    std::set<std::string> made;
    // Four digits follow the unpadded time, 2015 3 2 9 5 7. That allows 10,000 ids, one of them
    // reserved, so 12,000 must run on into second 8.
    for (int i = 0; i < 12000; ++i) made.insert(ids.NewUID(now).text());
    EXPECT_EQ(made.size(), 12000u);
    EXPECT_EQ(*made.begin(), "2015329570000");
    EXPECT_TRUE(made.rbegin()->starts_with("201532958"));
    EXPECT_FALSE(made.contains("2015329570042"));
}

}  // namespace
}  // namespace brackwind
