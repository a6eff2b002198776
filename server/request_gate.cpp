/*
 * Takes in HTTP connections on one thread and hands whole requests to a pool of workers. There
 * take_connections polls the sockets: an arrival gathers its head and body, waits in waiting_
 * until its address may have another worker, and is answered into memory. The answer comes back
 * through answered_ and an eventfd, and the same thread sends it as a departure, after which the
 * connection parts. counts_mutex_ guards the counts and shares of each address, answered_mutex_
 * the finished answers; the maps of arrivals and departures belong to the thread alone.
 */
#include "server/request_gate.h"

#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/storage/wire/request_fields.h"
#include "platform/base/text.h"

namespace brackwind::game_server {
namespace {

using clock = std::chrono::steady_clock;

// A refused client is given this long to take the answer before its connection is closed.
constexpr std::chrono::milliseconds parting_time{1000};
// Bounds one poll, and is also how long accepting pauses after descriptors or memory ran out.
constexpr std::chrono::milliseconds longest_wait{1000};
constexpr std::string_view busy_answer =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Tries the addresses that the host resolves to in turn and keeps the first that can be bound and
// listened on. The socket does not block, since accept_all accepts until nothing is left.
int listen_on(const listen_address& address) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(address.port);
    if (getaddrinfo(address.host.c_str(), port.c_str(), &hints, &found) != 0 || !found)
        throw std::runtime_error(fmt::format("cannot listen on {}: No such host", address.text()));
    int fault = 0;
    int listening = -1;
    for (const addrinfo* each = found; each && listening < 0; each = each->ai_next) {
        listening =
            socket(each->ai_family, each->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, each->ai_protocol);
        if (listening < 0) continue;
        // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
        const int on = 1;
        // Lets a restarted server have its port back while connections of the last run still
        // linger in the system.
        setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(listening, each->ai_addr, each->ai_addrlen) != 0 || listen(listening, SOMAXCONN) != 0) {
            // Kept before close, which may set errno itself.
            fault = errno;
            close(listening);
            listening = -1;
        }
    }
    freeaddrinfo(found);
    if (listening < 0)
        throw std::runtime_error(
            fmt::format("cannot listen on {}: {}", address.text(), std::strerror(fault)));
    return listening;
}

// When port 0 was asked for, the bound socket is what knows the port that was given.
int port_of(int socket) {
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size);
    return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                             : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
}

// The numeric form needs no name server, whose answer the one thread for all connections would
// have to wait for. The text is the key under which an address's connections, workers and bytes
// are counted.
std::string host_of(const sockaddr_storage& peer) {
    char text[NI_MAXHOST] = "";
    getnameinfo(reinterpret_cast<const sockaddr*>(&peer), sizeof peer, text, sizeof text, nullptr, 0,
                NI_NUMERICHOST);
    return text;
}

std::string_view without_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == text.npos ? std::string_view()
                              : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// Views into the head, which end with it; begin_body copies what it keeps.
struct request_line {
    std::string_view method;
    std::string_view target;
    std::string_view version;
};

// For "GET /a HTTP/1.1" the blanks are at 3 and 6, so the target is the 2 characters from 4 on.
// Without any blank, target_start + 1 wraps to 0 and the second search finds nothing either.
std::optional<request_line> request_line_of(std::string_view head) {
    const std::string_view line = head.substr(0, head.find("\r\n"));
    const auto target_start = line.find(' ');
    const auto target_end = line.find(' ', target_start + 1);
    if (target_start == line.npos || target_end == line.npos) return std::nullopt;
    return request_line{line.substr(0, target_start),
                        line.substr(target_start + 1, target_end - target_start - 1),
                        line.substr(target_end + 1)};
}

// The library takes no line of a head longer than these, its end included: one that begins a request, whose
// target makes it long, gets 414 as HTTP has it; a header line, as the protocol says, 431. The gate answers
// both itself, since the library would call a long header line malformed.
constexpr std::size_t longest_request_line = CPPHTTPLIB_REQUEST_URI_MAX_LENGTH;
constexpr std::size_t longest_line = CPPHTTPLIB_HEADER_MAX_LENGTH;

// Of the lines after the request's own.
bool has_long_line(std::string_view head) {
    // A line's own end counts, so 10 characters measure 12. The blank line that closes the head
    // measures 2 and brings the loop to its end.
    for (std::size_t at = head.find("\r\n") + 2; at < head.size();) {
        const auto end = std::min(head.find("\r\n", at), head.size());
        if (end + 2 - at > longest_line) return true;
        at = end + 2;
    }
    return false;
}

// What a head says of its body.
struct announced_body {
    // Empty without a Content-Length, which begin_body takes as 0, and after one that is no
    // number, which is malformed.
    std::optional<std::uint64_t> length;
    bool malformed = false;
    bool in_chunks = false;  // or in any other coding of its transfer, whose end no length tells
    bool continue_awaited = false;
};

// Names are compared without regard to case, and a line without a colon is passed over. A length
// that is given twice passes if both are equal.
announced_body announced_in(std::string_view head) {
    announced_body body;
    for (auto at = head.find("\r\n") + 2; at < head.size();) {
        const auto end = std::min(head.find("\r\n", at), head.size());
        const std::string_view line = head.substr(at, end - at);
        at = end + 2;
        const auto colon = line.find(':');
        if (colon == line.npos) continue;
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = without_blanks(line.substr(colon + 1));
        if (equal_ignoring_case(name, "transfer-encoding")) body.in_chunks = true;
        if (equal_ignoring_case(name, "expect"))
            body.continue_awaited = equal_ignoring_case(value, "100-continue");
        if (!equal_ignoring_case(name, "content-length")) continue;
        const auto digits = parse_digits(value);
        const auto length =
            digits && *digits >= 0 ? std::optional(static_cast<std::uint64_t>(*digits)) : std::nullopt;
        // Two lengths that differ leave the body's end unknown.
        body.malformed = body.malformed || !length || (body.length && body.length != length);
        body.length = length;
    }
    return body;
}

// Takes room from an address's share of a room and from the room, if both have it; with the counts' mutex.
bool try_hold_shared(shared_room& room, std::map<std::string, std::size_t>& held_for, std::size_t share,
                     const std::string& address, std::size_t bytes) {
    // Holding nothing succeeds even for an address whose share is used up, and leaves no entry in
    // the map.
    if (bytes == 0) return true;
    const auto found = held_for.find(address);
    const std::size_t held = found == held_for.end() ? 0 : found->second;
    // With a share of 100 and 70 held, 30 more pass and 31 do not; the min keeps the unsigned
    // subtraction from wrapping. The room is asked last, since it counts the bytes as soon as it
    // agrees.
    if (bytes > share - std::min(share, held) || !room.try_hold(bytes)) return false;
    held_for[address] = held + bytes;
    return true;
}

void release_shared(shared_room& room, std::map<std::string, std::size_t>& held_for,
                    const std::string& address, std::size_t bytes) {
    if (bytes == 0) return;
    room.release(bytes);
    // An address leaves the map with its last byte, so that the map does not grow with every
    // client ever seen. Exactly what was taken must come back, or the unsigned count wraps.
    if ((held_for[address] -= bytes) == 0) held_for.erase(address);
}

}  // namespace

// A connection that the thread reads from. It gathers its head, then its body, and moves into
// waiting_ when the request is whole. After a refusal or a sent answer the same type, now parting,
// serves to read off what the client still sends.
struct request_gate::arrival {
    int socket = -1;
    std::string address;
    std::string head;         // until it is whole, with what came after it
    bool head_whole = false;  // and then it is in `request`, with the body so far
    gathered_bytes request;
    std::string method;
    std::string target;
    // Stays 0 when no body is announced, or when allowance_ gives nothing for the target.
    std::size_t body_wanted = 0;
    std::size_t body_received = 0;
    std::size_t body_held = 0;  // of the bodies' room
    clock::time_point head_came;
    clock::time_point moved;  // the last byte of the body
    // First for the whole head, then moved on as the body comes in, and at last for the parting.
    clock::time_point deadline;
    bool parting = false;  // answered, and waiting for the client to go
};

// An answer on its way to the client, which must take it at the body's pace.
struct request_gate::departure {
    // Becomes -1 once the answer is sent or dropped, which tells callers to forget the departure.
    int socket = -1;
    std::string address;
    std::string answer;
    std::size_t sent = 0;
    std::size_t held = 0;  // of the answers' room; while it is made, what it was expected to need
    // When the thread took the answer over, so the time a worker needed does not count against the
    // client.
    clock::time_point since;
    clock::time_point moved;  // the last byte sent
    clock::time_point deadline;
};

// Writes the port that the socket really got into the caller's address, so that a 0 there becomes
// a number to connect to.
listening_socket::listening_socket(listen_address& address) : socket_(listen_on(address)) {
    address.port = port_of(socket_);
}

listening_socket::~listening_socket() {
    if (socket_ >= 0) close(socket_);
}

request_gate::request_gate(listening_socket listening, body_allowance allowance, handler serve,
                           gate_limits limits, answer_estimate estimate)
    : allowance_(std::move(allowance)),
      serve_(std::move(serve)),
      estimate_(std::move(estimate)),
      limits_(limits),
      listening_(std::move(listening)),
      bodies_(limits.bodies),
      answers_(limits.answers) {
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    workers_ = std::make_unique<httplib::ThreadPool>(limits_.workers);
    // Started last, as take_connections polls wake_ at once and soon needs the workers.
    thread_ = std::thread([this] { take_connections(); });
}

request_gate::~request_gate() {
    // Set before the wake, because the thread looks at it just after wake_ has stirred. The
    // workers stop after the thread, which is what hands them requests.
    stopping_ = true;
    wake();
    thread_.join();
    workers_->shutdown();
    // Answers that workers finished after the thread had ended, which nobody sends any more. With
    // the workers gone, the list needs no lock.
    for (const departure& going : answered_) {
        close(going.socket);
        leave(going.address);
    }
    // Closed after the workers have stopped, since each request they handle ends with a write to
    // it.
    close(wake_);
}

// Each round lists the sockets anew, polls until one stirs or the nearest deadline comes, accepts,
// serves the listed connections, and then takes finished answers and hands on whole requests. A
// connection added during a round is first polled in the next one.
void request_gate::take_connections() {
    std::map<int, arrival> arriving;
    std::map<int, departure> departing;
    std::vector<pollfd> watched;
    for (;;) {
        // Out of descriptors, accepting would fail at once again, until a connection closes or, for those
        // that others free, a while has passed.
        const bool accepting = clock::now() >= accept_again_;
        // These two keep the places 0 and 1, and the connections begin at 2. While accepting
        // pauses, the listening socket asks for no events, or its waiting clients would end every
        // poll at once.
        watched.assign({{wake_, POLLIN, 0}, {listening_.get(), accepting ? short{POLLIN} : short{0}, 0}});
        clock::time_point next = accepting ? clock::now() + longest_wait : accept_again_;
        for (const auto& [socket, coming] : arriving) {
            watched.push_back({socket, POLLIN, 0});
            next = std::min(next, coming.deadline);
        }
        for (const auto& [socket, going] : departing) {
            watched.push_back({socket, POLLOUT, 0});
            next = std::min(next, going.deadline);
        }
        // Rounded up, since 0.4 ms cut down to 0 would have the loop spin until the deadline. A
        // deadline already past gives 0, as poll takes a negative time to mean forever.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - clock::now()).count();
        // An interrupted poll leaves all revents at the 0 they were listed with, so the round goes
        // on and looks just at deadlines.
        if (poll(watched.data(), watched.size(), static_cast<int>(std::max<long>(wait, 0))) < 0 &&
            errno != EINTR)
            break;
        if (watched[0].revents != 0) {
            std::uint64_t count = 0;
            // Reading sets the eventfd back to 0; otherwise every later poll would return at once.
            [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
            if (stopping_) break;
        }
        if (accepting && watched[1].revents != 0) accept_all(arriving);

        const auto now = clock::now();
        for (auto each = watched.begin() + 2; each != watched.end(); ++each) {
            if (const auto found = departing.find(each->fd); found != departing.end()) {
                if (each->revents != 0) send_to(found->second, arriving);
                // Looked at after send_to, which moves the deadline on when the client has just
                // taken some bytes.
                if (found->second.socket >= 0 && now >= found->second.deadline) drop(found->second);
                if (found->second.socket < 0) departing.erase(found);
                continue;
            }
            const auto found = arriving.find(each->fd);
            if (found == arriving.end()) continue;
            arrival& coming = found->second;
            const bool late = now >= coming.deadline;
            if (late && !coming.parting) refuse(coming, "408 Request Timeout");
            const bool arriving_still = each->revents == 0 || read_from(coming);
            if (arriving_still && !(late && coming.parting)) continue;
            // A socket of -1 means that read_from moved the connection into waiting_. Then it
            // stays open and counted, and just the emptied entry goes.
            if (coming.socket >= 0) {
                let_go(coming);
                close(coming.socket);
                leave(coming.address);
            }
            arriving.erase(found);
        }
        // Both come after the sockets, since a request that has just become whole may go to a
        // worker in the same round, as may one that waited for a worker whose answer is taken
        // here.
        take_answers(departing, arriving);
        hand_on_waiting();
    }
    // Connections that are with a worker are in none of these lists. Their sockets come back
    // through answered_ and are closed by the destructor.
    for (auto& [socket, coming] : arriving) {
        close(socket);
        leave(coming.address);
    }
    for (const arrival& coming : waiting_) {
        close(coming.socket);
        leave(coming.address);
    }
    for (auto& [socket, going] : departing) drop(going);
}

// Accepts until the queue is empty, which accept4 reports as an error because the listening socket
// does not block.
void request_gate::accept_all(std::map<int, arrival>& arriving) {
    for (;;) {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int socket = accept4(listening_.get(), reinterpret_cast<sockaddr*>(&peer), &size,
                                   SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            // The connection stays in the listening queue meanwhile.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                accept_again_ = clock::now() + longest_wait;
            return;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

        arrival coming{
            .socket = socket, .address = host_of(peer), .deadline = clock::now() + limits_.head_time};
        {
            const std::scoped_lock counting(counts_mutex_);
            // This makes an entry of 0 for a new address, which a refusal must take out again, or
            // each address turned away would leave one behind.
            std::size_t& from_there = per_address_[coming.address];
            if (connections_ >= limits_.connections || from_there >= limits_.connections_per_address) {
                if (from_there == 0) per_address_.erase(coming.address);
                send(socket, busy_answer.data(), busy_answer.size(), MSG_NOSIGNAL);
                close(socket);
                continue;
            }
            ++from_there;
            ++connections_;
        }
        arriving.emplace(socket, std::move(coming));
    }
}

// True while the connection still belongs in arriving. False when the client has gone or failed,
// or when the request is whole and has moved into waiting_; the socket tells the two apart.
bool request_gate::read_from(arrival& coming) {
    char buffer[16384];
    for (;;) {
        // Never more than the head's limit, and then than the body that it announced.
        const std::size_t room = coming.parting       ? sizeof buffer
                                 : !coming.head_whole ? limits_.largest_head + 1 - coming.head.size()
                                                      : coming.body_wanted - coming.body_received;
        const ssize_t count = recv(coming.socket, buffer, std::min(room, sizeof buffer), 0);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && errno == EAGAIN) return true;
        if (count <= 0) return false;
        // Read just to be thrown away, since closing with unread bytes could reset the connection
        // before the client has its answer.
        if (coming.parting) continue;

        const std::string_view came(buffer, static_cast<std::size_t>(count));
        if (coming.head_whole) {
            coming.request.append(came);
            coming.body_received += came.size();
        } else {
            // Goes back three bytes, as the end of the head may be split between two reads: if 100
            // bytes end in "\r\n\r", the search starts at 97 and the next "\n" completes it.
            const std::size_t searched = coming.head.size() < 3 ? 0 : coming.head.size() - 3;
            coming.head.append(came);
            const auto end = coming.head.find("\r\n\r\n", searched);
            if (end == std::string::npos || end + 4 > limits_.largest_head) {
                if (coming.head.size() > limits_.largest_head)
                    refuse(coming, "431 Request Header Fields Too Large");
                continue;
            }
            if (!begin_body(coming, end + 4)) continue;
        }
        if (coming.body_received >= coming.body_wanted) {
            waiting_.push_back(std::move(coming));
            // The copy in waiting_ owns the socket now, and -1 keeps take_connections from closing
            // it.
            coming.socket = -1;
            return false;
        }
        coming.moved = clock::now();
        // Moved on just when bytes have come, so a silent client runs into the deadline it had.
        coming.deadline = cut_at(limits_.body_pace, coming.head_came, coming.body_wanted, coming.moved);
    }
}

// Checks a whole head, holds room for its body and moves both into request. False means refused. A
// refusal empties coming.head, to which the views here point, so nothing may follow it but the
// return.
bool request_gate::begin_body(arrival& coming, std::size_t head_size) {
    const std::string_view head = std::string_view(coming.head).substr(0, head_size);
    coming.head_whole = true;
    coming.head_came = clock::now();
    const auto request = request_line_of(head);
    if (head.find("\r\n") + 2 > longest_request_line) return refuse(coming, "414 URI Too Long"), false;
    if (has_long_line(head)) return refuse(coming, "431 Request Header Fields Too Large"), false;
    // Without a request line or an allowance, the head goes to a worker alone and serve_ gives the
    // answer; no body is waited for.
    if (request) {
        coming.method = request->method;
        coming.target = request->target;
        if (const auto allowed = allowance_(coming.method, coming.target)) {
            const announced_body body = announced_in(head.substr(0, head.size() - 2));
            if (body.in_chunks) return refuse(coming, "411 Length Required"), false;
            if (body.malformed) return refuse(coming, "400 Bad Request"), false;
            const std::uint64_t length = body.length.value_or(0);
            // Compared before any room is held, so a body that is too large never takes room from
            // others.
            if (length > *allowed) return refuse(coming, "413 Payload Too Large"), false;
            // Held from now on, so that however many bodies arrive at once, all fit.
            if (!try_hold_body(coming.address, length))
                return refuse(coming, "503 Service Unavailable"), false;
            coming.body_wanted = coming.body_held = length;
            constexpr std::string_view go_on = "HTTP/1.1 100 Continue\r\n\r\n";
            // An HTTP/1.0 client knows no such answer, and takes it for the real one.
            if (length > 0 && body.continue_awaited && request->version == "HTTP/1.1")
                send(coming.socket, go_on.data(), go_on.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    }
    // What came after the head is the body's beginning, as far as it was announced.
    const std::string_view rest = std::string_view(coming.head).substr(head_size, coming.body_wanted);
    coming.request.append(head);
    coming.request.append(rest);
    coming.body_received = rest.size();
    // Emptied after both views into it have been appended.
    coming.head = {};
    return true;
}

// Goes through the requests in the order in which they became whole, but passes over an address
// that has its number of workers, so that it does not hold up the others behind it.
void request_gate::hand_on_waiting() {
    for (auto each = waiting_.begin(); each != waiting_.end();) {
        {
            const std::scoped_lock counting(counts_mutex_);
            std::size_t& working = working_for_[each->address];
            if (working >= limits_.workers_per_address) {
                ++each;
                continue;
            }
            // Counted here and not by the worker, so that requests still queued in the pool count
            // as well; done_working takes it back.
            ++working;
        }
        hand_on(std::move(*each));
        each = waiting_.erase(each);
    }
}

void request_gate::hand_on(arrival coming) {
    workers_->enqueue([this, socket = coming.socket, request = std::move(coming.request),
                       address = std::move(coming.address), method = std::move(coming.method),
                       target = std::move(coming.target), body_held = coming.body_held]() mutable {
        // An answer that is known to find no room is never made.
        const std::size_t making = estimate_ ? estimate_(method, target) : 0;
        // Stays the answer when there is no room for the expected one, and serve_ is then not
        // called at all.
        std::string answer(busy_answer);
        const bool held = try_hold_answer(address, making);
        if (held) {
            client_stream stream(socket, std::move(request), making);
            serve_(stream);
            answer = stream.take_answer();
        }
        // Freed before done_working gives back its room, so that the count never falls below what
        // is held. If serve_ was not called, the whole request is still here.
        request = {};
        done_working(address, body_held);
        {
            const std::scoped_lock handing(answered_mutex_);
            answered_.push_back({.socket = socket,
                                 .address = address,
                                 .answer = std::move(answer),
                                 .held = held ? making : 0});
        }
        // After the answer is in the list, so that the woken thread finds it there.
        wake();
    });
}

void request_gate::done_working(const std::string& address, std::size_t body_held) {
    const std::scoped_lock counting(counts_mutex_);
    release_body(address, body_held);
    if (--working_for_[address] == 0) working_for_.erase(address);
}

bool shared_room::try_hold(std::size_t bytes) {
    // Larger requests must leave a part of the room free for small ones. In a room of 100 that
    // keeps 20, with 70 held, a large request gets at most 10, while small ones may fill it to
    // 100.
    const std::size_t kept = bytes > limits_.small ? limits_.kept_for_small : 0;
    std::size_t held = held_;
    do {
        if (bytes > limits_.size - std::min(limits_.size, held + kept)) return false;
    } while (!held_.compare_exchange_weak(held, held + bytes));
    for (std::size_t most = most_held_; most < held + bytes;)
        most_held_.compare_exchange_weak(most, held + bytes);
    return true;
}

void request_gate::take_answers(std::map<int, departure>& departing, std::map<int, arrival>& arriving) {
    std::vector<departure> answered;
    {
        const std::scoped_lock handing(answered_mutex_);
        // Swapped out whole, so that workers wait for the lock no longer than that and not for the
        // sending.
        answered.swap(answered_);
    }
    const auto now = clock::now();
    for (departure& going : answered) {
        // What was expected gives way to what was made.
        release(going);
        // Between the release and this, others may have taken the room, even if the answer is no
        // larger than expected.
        if (try_hold_answer(going.address, going.answer.size())) {
            going.held = going.answer.size();
        } else {
            // The answer that was made is let go now, and the client may ask again.
            going.answer = busy_answer;
        }
        going.since = going.moved = now;
        going.deadline = cut_at(limits_.body_pace, now, going.answer.size(), now);
        // Most answers fit into the socket's buffer at once.
        send_to(going, arriving);
        if (going.socket >= 0) departing.emplace(going.socket, std::move(going));
    }
}

// Sends until the socket takes no more, then leaves the rest to the next poll. It ends with the
// departure unfinished, dropped, or turned into a parting arrival; the last two leave its socket
// at -1.
void request_gate::send_to(departure& going, std::map<int, arrival>& arriving) {
    while (going.sent < going.answer.size()) {
        const ssize_t count = send(going.socket, going.answer.data() + going.sent,
                                   going.answer.size() - going.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && errno == EAGAIN) {
            going.deadline = cut_at(limits_.body_pace, going.since, going.answer.size(), going.moved);
            return;
        }
        if (count <= 0) return drop(going);
        going.sent += static_cast<std::size_t>(count);
        going.moved = clock::now();
    }
    // Closed at once, the connection could be reset while the answer is still on its way, if the client
    // has sent more than was read.
    release(going);
    // The release above needs the address, which is moved away here. The connection stays counted
    // for its address until the parting ends.
    arrival parting{.socket = going.socket, .address = std::move(going.address)};
    part(parting);
    arriving.emplace(parting.socket, std::move(parting));
    going.answer = {};
    going.socket = -1;
}

void request_gate::drop(departure& going) {
    close(going.socket);
    leave(going.address);
    release(going);
    going.answer = {};
    going.socket = -1;
}

void request_gate::release(departure& going) {
    const std::scoped_lock counting(counts_mutex_);
    release_shared(answers_, answers_for_, going.address, going.held);
    // Makes a second release harmless, since holding 0 gives back nothing.
    going.held = 0;
}

// Wakes that come before the thread reads add up to one, which is enough, as take_answers takes
// every answer in the list.
void request_gate::wake() {
    const std::uint64_t once = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &once, sizeof once);
}

void request_gate::refuse(arrival& coming, std::string_view status) {
    const std::string answer =
        fmt::format("HTTP/1.1 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status);
    send(coming.socket, answer.data(), answer.size(), MSG_NOSIGNAL);
    part(coming);
}

void request_gate::part(arrival& coming) {
    // Tells the client that the answer is complete, while its own bytes can still be read.
    shutdown(coming.socket, SHUT_WR);
    coming.parting = true;
    let_go(coming);
    coming.deadline = clock::now() + parting_time;
}

bool request_gate::try_hold_body(const std::string& address, std::size_t bytes) {
    const std::scoped_lock counting(counts_mutex_);
    return try_hold_shared(bodies_, bodies_for_, limits_.body_share_per_address, address, bytes);
}

// Takes no lock itself: the caller must hold counts_mutex_, as done_working and let_go do.
void request_gate::release_body(const std::string& address, std::size_t bytes) {
    release_shared(bodies_, bodies_for_, address, bytes);
}

bool request_gate::try_hold_answer(const std::string& address, std::size_t bytes) {
    const std::scoped_lock counting(counts_mutex_);
    return try_hold_shared(answers_, answers_for_, limits_.answer_share_per_address, address, bytes);
}

void request_gate::let_go(arrival& coming) {
    {
        const std::scoped_lock counting(counts_mutex_);
        release_body(coming.address, coming.body_held);
    }
    // part and take_connections may both let go of the same arrival, and the second time must give
    // back nothing.
    coming.body_held = 0;
    coming.request = {};
    coming.head = {};
}

void request_gate::leave(const std::string& address) {
    // A descriptor has just been closed, so accepting can be tried again without waiting out the
    // pause. Just the thread and, once it has ended, the destructor come here, so this needs no
    // lock.
    accept_again_ = {};
    const std::scoped_lock counting(counts_mutex_);
    --connections_;
    if (--per_address_[address] == 0) per_address_.erase(address);
}

}  // namespace brackwind::game_server
