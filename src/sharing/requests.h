// What the app sends to the game server, as plain data.
#pragma once

#include <string>
#include <string_view>

#include "core/state/app_state.h"
#include "core/storage/wire/endpoints.h"
#include "core/storage/wire/list_answers.h"

namespace brackwind {

struct server_request {
    endpoint which;
    std::string body;
    std::string argument;  // what follows the endpoint's path
};

server_request registration_request(const app_identity& identity);

server_request published_games_request(const app_identity& identity);
server_request game_state_request(const app_identity& identity, const listed_game& game, bool is_public);
server_request game_delete_request(const app_identity& identity, const listed_game& game);

server_request cleanup_request(const app_identity& identity, const class_project& project);
server_request game_details_request(const app_identity& identity, const class_project& project,
                                    std::string_view pack, std::string_view icon);
int data_part_count(std::string_view pack);
server_request data_part_request(const app_identity& identity, const class_project& project,
                                 std::string_view pack, int index);
server_request finalize_request(const app_identity& identity, const class_project& project);
// A phone sends the pack whole, and names that upload when it finalizes.
server_request pack_upload_request(const app_identity& identity, const class_project& project,
                                   std::string_view pack);
server_request android_finalize_request(const app_identity& identity, const class_project& project);

server_request public_game_count_request(const server_browsing_state& browsing);
server_request public_game_list_request(const server_browsing_state& browsing);

}  // namespace brackwind
