/*
 * Compares what the request builders produce with literal text, so that a change in a path, a key,
 * the order of the fields or their encoding shows up at once. No server or app takes part: the
 * builders get one shared identity and project and return an endpoint and a body. A second test
 * covers the splitting of a pack into numbered parts.
 */
#include "sharing/requests.h"

#include <gtest/gtest.h>

namespace brackwind {
namespace {

const app_identity identity{.DEVELOPER_UID = "id"};
const class_project project{*uid::from("U"), "fps", *uid::from("F"), "T?>"};

TEST(requests, carry_their_fields_in_order) {
    // Has the same name and file name as `project`, so requests built from a listed game and from
    // a project show the same values.
    const listed_game game{.gam_name = "T?>", .gam_filename = "F"};
    const server_browsing_state browsing{.PUBLIC_GAMES_OFFSET = 40, .PUBLIC_GAMES_SEARCH = "a"};
    // The keys do not mean the same in every request. The title goes under n in upload_game.php
    // and upload_game_data.php, where g can hold the kind of game, but under g in the requests
    // that change, delete, clean up or finalize a game.
    const std::pair<server_request, std::string_view> cases[] = {
        {registration_request({}), "/register_device.php u=bmV3&n="},
        {published_games_request(identity), "/my_published_games.php u=aWQ="},
        {game_state_request(identity, game, true), "/modify_game_state.php u=aWQ=&g=VD8+&f=Rg==&s=MQ=="},
        {game_delete_request(identity, game), "/delete_game.php u=aWQ=&g=VD8+&f=Rg=="},
        {cleanup_request(identity, project), "/cleanup_game.php u=aWQ=&g=VD8+&f=Rg=="},
        {game_details_request(identity, project, "abc", "\1\2\3"),
         "/upload_game.php u=aWQ=&n=VD8+&f=Rg==&g=ZnBz&m=OTAwMTUwOTgzY2QyNGZiMGQ2OTYzZjdkMjhlMTdmNzI="
         "&i=MS0yLTMt&v=Nw=="},
        {data_part_request(identity, project, "\1\2\3", 0),
         "/upload_game_data.php u=aWQ=&n=VD8+&f=Rg==&c=MA==&d=1-2-3"},
        {finalize_request(identity, project), "/finalize_game_upload.php u=aWQ=&g=VD8+&f=Rg=="},
        {pack_upload_request(identity, project, "abc"), "/upload_project.php aWRfVQ==\nabc"},
        {android_finalize_request(identity, project),
         "/finalize_game_upload_android.php u=aWQ=&g=VD8+&f=Rg==&n=aWRfVQ=="},
        {public_game_count_request(browsing), "/public_games.php?m=count v=Nw==&x=MQ==&g=ZnBz&s=MA==&q=YQ=="},
        {public_game_list_request(browsing),
         "/public_games.php?m=list &f=MjA=&t=NDA=&v=Nw==&x=MQ==&s=MA==&g=ZnBz&q=YQ=="},
    };
    // A space joins path and body, so the expected text also fixes what belongs to the path, such
    // as ?m=count, and what to the body.
    for (const auto& [request, sent] : cases)
        EXPECT_EQ(endpoint_path(request.which) + ' ' + request.body, sent);
}

// 8192 bytes still fit in one part and 8193 need two. Parts are numbered from 0, so the added byte
// is alone in part 1. Its value 0xff must be written as 255, which a conversion through a signed
// char would turn into -1.
TEST(requests, one_byte_more_than_a_part_holds_makes_another) {
    std::string pack(8192, 'a');
    EXPECT_EQ(data_part_count(pack), 1);
    pack += '\xff';
    EXPECT_EQ(data_part_count(pack), 2);
    EXPECT_TRUE(data_part_request(identity, project, pack, 1).body.ends_with("&c=MQ==&d=255"));
}

}  // namespace
}  // namespace brackwind
