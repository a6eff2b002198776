// A game server that answers HTTP on threads of its own for as long as this object lives.
#pragma once

#include <filesystem>
#include <memory>
#include <thread>

#include "server/listen_address.h"

namespace brackwind::game_server {

class game_service;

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
    std::unique_ptr<listener> listener_;
    std::unique_ptr<game_service> service_;
    std::thread thread_;
};

}  // namespace brackwind::game_server
