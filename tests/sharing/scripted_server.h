// A server on loopback that answers what a test tells it to, and keeps what it was sent.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "core/storage/wire/endpoints.h"

namespace brackwind {

class scripted_server {
public:
    scripted_server();
    ~scripted_server();

    app_options options(bool phone = false) const;

    // A request that has been given no text gets status 404, which the app takes as no answer.
    void answer(endpoint which, std::optional<std::string> text, std::string_view argument = "");
    // Requests wait, unanswered, until `release`: all of them, or those to one endpoint.
    void hold(std::optional<endpoint> only = {});
    void release();

    // The bodies of the requests so far.
    std::vector<std::string> received(endpoint which, std::string_view argument = "") const;

private:
    struct workings;
    std::unique_ptr<workings> workings_;
};

}  // namespace brackwind
