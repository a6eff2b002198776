#include "server/running_server.h"

#include <httplib.h>

#include "server/game_service.h"
#include "server/rationed_stream.h"
#include "server/request_gate.h"

namespace brackwind::game_server {
namespace {

constexpr std::size_t largest_head = gate_limits{}.largest_head;
// Too large a body is read on this far: closing on unread bytes resets the connection, answer and all.
constexpr std::size_t largest_excess = std::size_t{8} << 20;
enum http_status { found = 200, not_found = 404, too_large = 413 };

constexpr const char* text_type = "text/plain; charset=utf-8";
constexpr const char* file_type = "application/octet-stream";

void respond(httplib::Response& response, std::optional<std::string> answer, const char* content_type) {
    response.status = answer ? found : not_found;
    if (!answer) return;
    response.body = std::move(*answer);
    response.set_header("Content-Type", content_type);
}

// The library would take a body for a form if its type said so, and would copy a whole archive for each of
// however many ranges a request named.
void keep_raw(httplib::Request& request) {
    request.headers.erase("Content-Type");
    request.ranges.clear();
}

// Nothing when the body breaks off or passes the limit.
std::optional<std::string> read_body(const httplib::Request& request, const httplib::ContentReader& reader,
                                     std::size_t limit) {
    std::string body;
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return body;
    std::size_t received = 0;
    const bool whole = reader([&](const char* bytes, std::size_t length) {
        received += length;
        if (received <= limit) body.append(bytes, length);
        return received <= limit + largest_excess;
    });
    if (!whole || received > limit) return std::nullopt;
    return body;
}

std::size_t body_allowance(std::string_view target) {
    return game_service::largest_body(target).value_or(0) + largest_excess;
}

}  // namespace

// The library's server, with our routes, answering connections that the gate has taken. It never listens.
class running_server::listener : public httplib::Server {
public:
    explicit listener(game_service& service) {
        // Only a POST that has a limit gets past here, so the library never gathers a body on its own.
        set_pre_routing_handler([&service](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "POST" && game_service::largest_body(request.target))
                return HandlerResponse::Unhandled;
            respond(response, request.method == "GET" ? service.get(request.target) : std::nullopt,
                    file_type);
            return HandlerResponse::Handled;
        });
        Post(".*", [&service](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) {
            const auto body = read_body(request, reader, game_service::largest_body(request.target).value());
            respond(response, body ? service.post(request.target, *body) : std::string(answer_failed),
                    text_type);
            if (!body) response.status = too_large;
        });
    }

    // One request for each connection, since an idle one would hold a worker. `process_request` is the way
    // that the library offers to those who derive from it to answer a connection that it did not accept.
    void serve(client_stream& connection) {
        rationed_stream stream(connection, largest_head);
        bool closed = false;
        process_request(stream, /*close_connection=*/true, closed, [&](httplib::Request& request) {
            keep_raw(request);
            stream.allow(body_allowance(request.target));
        });
    }
};

running_server::running_server(const std::filesystem::path& folder, listen_address address)
    : address_(std::move(address)),
      listening_(std::make_unique<listening_socket>(address_)),
      service_(std::make_unique<game_service>(folder)),
      listener_(std::make_unique<listener>(*service_)),
      gate_(std::make_unique<request_gate>(
          std::move(*listening_), body_allowance,
          [this](client_stream& connection) { listener_->serve(connection); })) {}

// The gate goes first, and with it the workers, once they have finished.
running_server::~running_server() {
    gate_.reset();
}

}  // namespace brackwind::game_server
