// Where a server listens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brackwind::game_server {

struct listen_address {
    std::string host = "127.0.0.1";
    int port = 0;  // 0 asks for any free one

    // HOST:PORT, an IPv6 host in square brackets.
    static std::optional<listen_address> parse(std::string_view text);
    std::string text() const;
};

}  // namespace brackwind::game_server
