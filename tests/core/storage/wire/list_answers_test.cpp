/*
 * Checks how the decoders for listed games and videos tell apart text that is not JSON, JSON that
 * holds no list, and a list, empty or not.
 */
#include "core/storage/wire/list_answers.h"

#include <gmock/gmock.h>

namespace brackwind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

TEST(list_answers, are_read_bare_or_wrapped_and_forgive_odd_elements) {
    // Of the three elements only the object survives: 7 and [] are dropped without failing the
    // list. SGk= is base64 for Hi, while ? is not base64, and the expected game leaves dev_name at
    // its default.
    const std::string list =
        R"([7, {"gam_id": 12, "gam_name": "SGk=", "dev_name": "?", "gam_rating": 4.5}, []])";
    const listed_game game{.gam_name = "Hi", .gam_id = "12", .gam_rating = "4.5"};
    EXPECT_THAT(decode_games(list).items, Optional(ElementsAre(game)));
    EXPECT_THAT(decode_games(R"({"default": )" + list + "}").items, Optional(ElementsAre(game)));
}

TEST(list_answers, tell_no_json_from_no_list_from_an_empty_list) {
    EXPECT_FALSE(decode_videos("failed").is_json);
    for (const char* text : {"0", "{}", R"({"default": 1})"}) {
        EXPECT_TRUE(decode_videos(text).is_json) << text;
        EXPECT_FALSE(decode_videos(text).items) << text;
    }
    EXPECT_THAT(decode_videos("[]").items, Optional(IsEmpty()));
}

}  // namespace
}  // namespace brackwind
