// A game server that answers HTTP on threads of its own for as long as this object lives. A client that is
// slow or silent holds only its own connection.
#pragma once

#include <filesystem>
#include <memory>

#include "server/listen_address.h"

namespace brackwind::game_server {

class game_service;
class request_gate;
class listening_socket;

class running_server {
public:
    // Answers from the moment that it is made; unless told otherwise, on a free loopback port. Throws, with
    // one line for the user, when the address or the folder cannot be used.
    explicit running_server(const std::filesystem::path& folder, listen_address address = {});
    // Lets the requests that are under way finish.
    ~running_server();

    // With the port that it really has.
    const listen_address& address() const { return address_; }

private:
    class listener;

    listen_address address_;
    // Taken before the folder, so that a port in use is what a second server is told.
    std::unique_ptr<listening_socket> listening_;
    std::unique_ptr<game_service> service_;
    std::unique_ptr<listener> listener_;
    std::unique_ptr<request_gate> gate_;
};

}  // namespace brackwind::game_server
