/*
 * Runs an HTTP server on a thread of its own and lets the test's thread steer it. A request is
 * noted under its full target, waits while that target is held, and then gets the text set for it
 * or status 404. One mutex guards the tables that both sides use, and a condition variable wakes
 * the waiting requests. The destructor has to let these go before it can stop the server.
 */
#include "sharing/scripted_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace brackwind {
namespace {

// Must come out exactly as the request's target arrives, with the root and any argument, because
// the tables are keyed by it.
std::string target_of(endpoint which, std::string_view argument) {
    return std::string(server_root) + endpoint_path(which, argument);
}

}  // namespace

struct scripted_server::workings {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable released;
    std::optional<std::string> held;  // how the targets that wait begin
    std::map<std::string, std::optional<std::string>> answers;
    std::map<std::string, std::vector<std::string>> bodies;

    // The body is noted before the wait, so a test can see a request that is still held. Waiting
    // gives up the lock, which lets other requests in and lets `release` run. The answer is looked
    // up only afterwards, so a text set during the hold still counts.
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        bodies[request.target].push_back(request.body);
        released.wait(lock, [&] { return !held || !request.target.starts_with(*held); });
        const auto& text = answers[request.target];
        response.status = text ? 200 : 404;
        response.set_content(text.value_or(""), "text/plain");
    }
};

scripted_server::scripted_server() : workings_(std::make_unique<workings>()) {
    httplib::Server& server = workings_->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        workings_->serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve);
    // Binding happens before the thread starts, so the port is known by the time `options` is
    // asked for it.
    workings_->port = server.bind_to_any_port("127.0.0.1");
    workings_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

scripted_server::~scripted_server() {
    // A handler still waiting would keep the server's thread from finishing, and the join below
    // would then never return.
    release();
    workings_->server.stop();
    workings_->thread.join();
}

app_options scripted_server::options(bool phone) const {
    return {.phone = phone, .server = "127.0.0.1:" + std::to_string(workings_->port)};
}

// Replaces any earlier text for the target. Passing no text brings back status 404.
void scripted_server::answer(endpoint which, std::optional<std::string> text, std::string_view argument) {
    const std::lock_guard lock(workings_->mutex);
    workings_->answers[target_of(which, argument)] = std::move(text);
}

void scripted_server::hold(std::optional<endpoint> only) {
    const std::lock_guard lock(workings_->mutex);
    // Kept as the beginning of a target, so requests to the endpoint wait whatever argument they
    // carry.
    workings_->held = only ? target_of(*only, "") : "";
}

void scripted_server::release() {
    const std::lock_guard lock(workings_->mutex);
    workings_->held.reset();
    workings_->released.notify_all();
}

// Returns a copy made under the lock, since requests may still be coming in. A target that was
// never asked for gives an empty list.
std::vector<std::string> scripted_server::received(endpoint which, std::string_view argument) const {
    const std::lock_guard lock(workings_->mutex);
    return workings_->bodies[target_of(which, argument)];
}

}  // namespace brackwind
