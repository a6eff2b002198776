/*
 * Turns the text of an address into host and port, and back.
 */
#include "server/listen_address.h"

#include <fmt/core.h>

#include "core/storage/wire/request_fields.h"

namespace brackwind::game_server {

std::optional<listen_address> listen_address::parse(std::string_view text) {
    constexpr int highest_port = 65535;
    // The last colon, since an IPv6 host has its own: "[::1]:8470" splits at 5, giving "::1"
    // without its brackets and 8470.
    const auto colon = text.rfind(':');
    if (colon == text.npos) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const auto port = parse_digits(text.substr(colon + 1));
    if (host.empty() || !port || *port > highest_port) return std::nullopt;
    return listen_address{std::string(host), static_cast<int>(*port)};
}

// Puts back the brackets that parse took off, so that parse can read the result again.
std::string listen_address::text() const {
    return host.find(':') == host.npos ? fmt::format("{}:{}", host, port)
                                       : fmt::format("[{}]:{}", host, port);
}

}  // namespace brackwind::game_server
