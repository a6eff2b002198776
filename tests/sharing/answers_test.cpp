/*
 * Checks how texts and archives from the game server become the app's own values. Lists are mostly
 * made with encode_public_games and read back, so a test can set one field and see what the reader
 * makes of it. Bad input is expected to end in a plain default, such as 0 games or the missing
 * icon, or in no result.
 */
#include "sharing/answers.h"

#include <gtest/gtest.h>

#include "platform/codecs/digest.h"
#include "platform/codecs/zip_archive.h"

namespace brackwind {
namespace {

// at(0) throws if the reader drops the game, so callers must give a usable gam_id.
public_game read_back(const listed_game& game) {
    return read_public_games(encode_public_games({&game, 1})).items.value().at(0);
}

TEST(answers, plain_texts_are_read_strictly) {
    for (const char* newer : {"8", "7.5", "8\n"}) EXPECT_TRUE(announces_newer_version(newer, "7")) << newer;
    for (const char* other : {"7", "0", "", "soon", "inf"})
        EXPECT_FALSE(announces_newer_version(other, "7")) << other;

    EXPECT_EQ(read_game_count("45"), 45);
    for (const char* none : {"0", "-3", "<html>", ""}) EXPECT_EQ(read_game_count(none), 0) << none;

    EXPECT_TRUE(is_developer_id(std::string(36, 'a')));
    for (const auto& text : {std::string(35, 'a'), std::string(37, 'a'), std::string(35, 'a') + '\n'})
        EXPECT_FALSE(is_developer_id(text)) << text;
}

TEST(answers, an_icon_can_never_take_the_name_of_another_file) {
    EXPECT_EQ(read_back({.gam_icon = "i7.png", .gam_id = "7"}).icon.text(), "i7.png");
    for (const char* name : {"", "_w7.pck", "i7.qxg", "i/../../x.png", "i\\x.png", "7.png"})
        EXPECT_EQ(read_back({.gam_icon = name, .gam_id = "7"}).icon.text(), "missing_icon") << name;
}

TEST(answers, a_rating_becomes_whole_stars) {
    // Halves round up, and the result is held between 0 and 5.
    for (const auto& [rating, stars] : {std::pair{"3.49", 3}, {"3.50", 4}, {"99", 5}, {"-1", 0}, {"x", 0}})
        EXPECT_EQ(read_back({.gam_id = "7", .gam_rating = rating}).stars, stars) << rating;
}

TEST(answers, a_list_keeps_only_usable_games_and_not_without_end) {
    // Just the last item survives: "../x" is no plain file name, 5 is no object and {} has no id.
    // A numeric id is read as text.
    const auto games = read_public_games(R"([{"gam_id": "../x"}, 5, {}, {"gam_id": 12}])").items.value();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].record.id.text(), "12");

    const std::vector<listed_game> flood(most_listed_items + 1, {.gam_id = "1"});
    EXPECT_EQ(read_public_games(encode_public_games(flood)).items->size(), most_listed_items);
}

TEST(answers, an_archive_must_hold_the_listed_pack) {
    const auto read = [](std::vector<zip_entry> entries, std::string md5) {
        return read_game_archive(*make_zip(entries),
                                 {.id = *plain_file_name::from("7"), .md5 = std::move(md5)});
    };
    // The listed digest may be in capitals.
    EXPECT_EQ(read({{"_w7.pck", "abc"}}, "900150983CD24FB0D6963F7D28E17F72").value().pack, "abc");
    EXPECT_FALSE(read({{"_w7.pck", "abd"}}, md5_hex("abc")));
    EXPECT_FALSE(read({{"_w8.pck", "abc"}}, md5_hex("abc")));
    // An icon of 1 MiB is left out, but the pack is still accepted.
    EXPECT_FALSE(
        read({{"_w7.pck", "abc"}, {"i7.png", std::string(1 << 20, 'x')}}, md5_hex("abc")).value().icon);
}

}  // namespace
}  // namespace brackwind
