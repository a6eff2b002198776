#include "server/running_server.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "server/game_service.h"
#include "server/rationed_stream.h"
#include "server/request_gate.h"

namespace brackwind::game_server {
namespace {

constexpr std::size_t largest_head = gate_limits{}.largest_head;
// Room to spare for the head of an answer.
constexpr std::size_t head_room = std::size_t{64} << 10;
// No answer of the service is larger than a game's archive with its head.
constexpr std::size_t largest_answer = largest_archive + head_room;
enum http_status { found = 200, not_found = 404, too_large = 413, busy = 503 };

constexpr const char* text_type = "text/plain; charset=utf-8";
constexpr const char* file_type = "application/octet-stream";

void respond(httplib::Response& response, std::optional<std::string> answer, const char* content_type) {
    response.status = answer ? found : not_found;
    if (!answer) return;
    response.body = std::move(*answer);
    response.set_header("Content-Type", content_type);
}

// Marks a request for a game's archive, with the archive's size, for the library's routing: the archive
// itself is written after the head that the library writes, bit by bit, so that it is never held twice.
constexpr const char* archive_mark = "X-Brackwind-Archive-Size";

void write_archive(httplib::Stream& stream, const archive_reader& archive) {
    std::array<char, 65536> chunk{};
    for (std::size_t offset = 0; offset < archive.size();) {
        const std::size_t count =
            archive.read(offset, chunk.data(), std::min(chunk.size(), archive.size() - offset));
        if (count == 0) return;
        stream.write(chunk.data(), count);
        offset += count;
    }
}

// The library would take a body for a form if its type said so, and would copy a whole archive for each of
// however many ranges a request named.
void keep_raw(httplib::Request& request) {
    request.headers.erase("Content-Type");
    request.ranges.clear();
}

// Nothing when the body breaks off or passes the limit, as a compressed one may once it is inflated. The gate
// has gathered the whole body, so nothing is left unread on the connection whatever is read here.
std::optional<std::string> read_body(const httplib::Request& request, const httplib::ContentReader& reader,
                                     std::size_t limit) {
    std::string body;
    if (!request.has_header("Content-Length")) return body;
    // Made as large as announced at once, so that a large body is never copied as it grows.
    body.reserve(std::min<std::uint64_t>(
        std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10), limit));
    const bool whole = reader([&](const char* bytes, std::size_t length) {
        if (length > limit - body.size()) return false;
        body.append(bytes, length);
        return true;
    });
    if (!whole) return std::nullopt;
    return body;
}

// Only a POST to a target that has a limit takes a body.
std::optional<std::size_t> body_allowance(std::string_view method, std::string_view target) {
    return method == "POST" ? game_service::largest_body(target) : std::nullopt;
}

gate_limits limits_for_games() {
    gate_limits limits;
    // Four of the largest bodies beside the part that is kept for the small, which is one of the largest
    // field bodies for each worker. A body is held from its head to its answer, and the largest become
    // pending uploads, which keep no more than their own limit of packs: four whole uploads at once take
    // half of what pending uploads may keep, so that a burst of uploads cannot outgrow those it would fill.
    // Registering, details and parts still arrive while slow uploads hold the rest. One address may hold one
    // upload and the small bodies beside it, so that it takes four addresses to fill the room.
    constexpr std::size_t fields = game_service::largest_field_body;
    limits.bodies = {.size = 4 * game_service::largest_upload_body + limits.workers * fields,
                     .small = fields,
                     .kept_for_small = limits.workers * fields};
    limits.body_share_per_address = game_service::largest_upload_body + limits.bodies.kept_for_small;
    // Four of the largest answers beside the part that is kept for the small: every game can be sent, even
    // four of the largest at once to clients that read them slowly, and answers on their way hold less
    // memory than the unfinished uploads may. An archive is held once while it is made, as it is read into
    // the answer. One address may hold one of the largest and the small ones beside it, so that it takes
    // four addresses to fill the room.
    limits.answers.size = 4 * largest_answer + limits.answers.kept_for_small;
    limits.answer_share_per_address = largest_answer + limits.answers.kept_for_small;
    return limits;
}

}  // namespace

// The library's server, with our routes, answering connections that the gate has taken. It never listens.
//
// The library's own `listen` cannot serve a server open to strangers: it gives each connection a worker the
// moment it is accepted, and the worker then waits for the request's head at whatever pace it comes, so a few
// clients that send slowly or not at all would hold every worker. The gate gathers the head first. To answer
// a connection that it did not accept itself, the library offers nothing public; `process_request`, which it
// keeps for classes derived from its server, is the one member of its own that this uses.
class running_server::listener : public httplib::Server {
public:
    explicit listener(game_service& service) : service_(service) {
        // Only a POST that has a limit gets past here, so the library never reads a body that the gate has
        // not gathered.
        set_pre_routing_handler([&service](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "POST" && game_service::largest_body(request.target))
                return HandlerResponse::Unhandled;
            if (request.has_header(archive_mark)) {
                response.status = found;
                response.set_header("Content-Type", file_type);
                response.set_header("Content-Length", request.get_header_value(archive_mark));
                return HandlerResponse::Handled;
            }
            respond(response, request.method == "GET" ? service.get(request.target) : std::nullopt,
                    file_type);
            return HandlerResponse::Handled;
        });
        Post(".*", [&service](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) {
            auto body = read_body(request, reader, game_service::largest_body(request.target).value());
            try {
                respond(response,
                        body ? service.post(request.target, std::move(*body)) : std::string(answer_failed),
                        text_type);
            } catch (const game_service::busy&) {
                // As the gate answers when it has no room, and the app may send the request again.
                response.status = busy;
                return;
            }
            if (!body) response.status = too_large;
        });
    }

    // One request for each connection, so that the gate never has to find where a body that was left unread
    // ends.
    void serve(client_stream& connection) {
        rationed_stream stream(connection, largest_head);
        bool closed = false;
        std::optional<archive_reader> archive;
        process_request(stream, /*close_connection=*/true, closed, [&](httplib::Request& request) {
            keep_raw(request);
            // The gate has told the client to go on, if it asked, before it gathered the body.
            request.headers.erase("Expect");
            stream.allow(body_allowance(request.method, request.target).value_or(0));
            request.headers.erase(archive_mark);
            if (request.method == "GET") archive = service_.open_archive(request.target);
            if (archive) request.set_header(archive_mark, std::to_string(archive->size()));
        });
        if (archive) write_archive(stream, *archive);
    }

private:
    game_service& service_;
};

running_server::running_server(const std::filesystem::path& folder, listen_address address)
    : address_(std::move(address)),
      listening_(std::make_unique<listening_socket>(address_)),
      service_(std::make_unique<game_service>(folder)),
      listener_(std::make_unique<listener>(*service_)),
      gate_(std::make_unique<request_gate>(
          std::move(*listening_), body_allowance,
          [this](client_stream& connection) { listener_->serve(connection); }, limits_for_games(),
          [this](std::string_view method, std::string_view target) {
              const auto size = method == "GET" ? service_->archive_size(target) : std::nullopt;
              return size ? *size + head_room : 0;
          })) {}

// The gate goes first, and with it the workers, once they have finished.
running_server::~running_server() {
    gate_.reset();
}

}  // namespace brackwind::game_server
