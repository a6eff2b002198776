// A developer's device as the server sees it, talking to a service directly or over HTTP.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/wire/endpoints.h"
#include "core/storage/wire/list_answers.h"
#include "core/storage/wire/request_body.h"
#include "server/game_service.h"
#include "server/listen_address.h"

namespace brackwind::game_server {

struct connection {
    std::function<std::optional<std::string>(const std::string& target, const std::string& body)> post;
    std::function<std::optional<std::string>(const std::string& target)> get;
};
connection connect_to(game_service& service);
connection connect_to(const listen_address& address);

// A well-formed pack of one file that holds `content`.
std::string pack_of(std::string_view content);

struct test_game {
    std::string filename = "2026";
    std::string title = "Maze";
    std::string pack = pack_of("first");
    std::string icon;
};

// A request that gets no answer gives an empty text.
struct test_client {
    // Registers under that name.
    test_client(connection server, std::string_view name);

    std::string post(endpoint which, const request_body& body, std::string_view argument = "") const;
    std::optional<std::string> fetch(std::string_view file_name) const;
    // The fields that name the developer and one of their games.
    request_body about(const test_game& game) const;

    std::string send_details(const test_game& game) const;
    std::string send_part(const test_game& game, int index, std::string_view bytes) const;
    std::string send_whole_pack(std::string_view project_uid, std::string_view pack) const;
    std::string finalize(const test_game& game) const;
    std::string finalize_whole_pack(const test_game& game, std::string_view joined_ids) const;
    // Each tells whether every step was answered "ok".
    bool publish(const test_game& game) const;
    bool publish_from_phone(const test_game& game) const;

    std::vector<listed_game> list(const game_filter& filter = {}, int page_size = 100, int offset = 0) const;
    std::string count(const game_filter& filter = {}) const;
    std::vector<listed_game> own_games() const;
    std::optional<std::string> download_pack(const std::string& game_id) const;
    std::string rate(std::string_view rating_id, std::string_view game_id, int stars) const;

    connection server;
    std::string uid;
};

}  // namespace brackwind::game_server
