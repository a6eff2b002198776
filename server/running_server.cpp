#include "server/running_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "server/game_service.h"
#include "server/rationed_stream.h"

namespace brackwind::game_server {
namespace {

constexpr std::size_t worker_threads = 16;
constexpr std::size_t largest_head = std::size_t{32} << 10;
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

}  // namespace

class running_server::listener : public httplib::Server {
public:
    explicit listener(listen_address& address) {
        new_task_queue = [] { return new httplib::ThreadPool(worker_threads); };
        set_tcp_nodelay(true);
        // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        take(address);
    }
    // The library closes only a socket that it has been listening on.
    ~listener() override {
        if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);
    }

    void route_to(game_service& service) {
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

private:
    // One request for each connection, since an idle one would hold a worker.
    bool process_and_close_socket(socket_t socket) override {
        const auto serve = [this](httplib::Stream& connection) {
            rationed_stream stream(connection, largest_head);
            bool closed = false;
            return process_request(stream, /*close_connection=*/true, closed, [&](httplib::Request& request) {
                keep_raw(request);
                stream.allow(game_service::largest_body(request.target).value_or(0) + largest_excess);
            });
        };
        const bool stopping = svr_sock_ == INVALID_SOCKET;
        const bool served = !stopping && httplib::detail::process_client_socket(socket, read_timeout_sec_, 0,
                                                                                write_timeout_sec_, 0, serve);
        close(socket);
        return served;
    }

    void take(listen_address& address) {
        errno = 0;
        const int port = address.port == 0                          ? bind_to_any_port(address.host)
                         : bind_to_port(address.host, address.port) ? address.port
                                                                    : -1;
        if (port < 0) {
            const bool socket_fault = errno == EADDRINUSE || errno == EADDRNOTAVAIL || errno == EACCES;
            const char* reason = socket_fault ? std::strerror(errno) : "No such host";
            throw std::runtime_error(fmt::format("cannot listen on {}: {}", address.text(), reason));
        }
        address.port = port;
        // The library lets five connections queue; the sixth would have to try again a second later.
        ::listen(svr_sock_, SOMAXCONN);
    }
};

running_server::running_server(const std::filesystem::path& folder, listen_address address)
    : address_(std::move(address)),
      listener_(std::make_unique<listener>(address_)),
      service_(std::make_unique<game_service>(folder)) {
    listener_->route_to(*service_);
    thread_ = std::thread([this] { listener_->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!listener_->is_running()) std::this_thread::yield();
}

running_server::~running_server() {
    listener_->stop();
    thread_.join();
}

}  // namespace brackwind::game_server
