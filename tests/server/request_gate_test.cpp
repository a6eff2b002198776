#include "server/request_gate.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace brackwind::game_server {
namespace {

using namespace std::chrono_literals;

// A connection to the gate from a loopback address of its own, so that addresses can be told apart.
int connect_from(const char* source, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {inet_addr(source)}};
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr("127.0.0.1")}};
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    return socket;
}

void send_all(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

// What the gate says on the connection, once it has said it or closed; the deadline only keeps a failing
// test from hanging.
std::string answer_on(int socket, int deadline_ms = 20'000) {
    std::string answer;
    char bytes[65536];
    pollfd watched{socket, POLLIN, 0};
    for (ssize_t count = 1; count > 0 && poll(&watched, 1, deadline_ms) == 1;) {
        count = recv(socket, bytes, sizeof bytes, 0);
        answer.append(bytes, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return answer;
}

std::string post_head(std::size_t body_size) {
    return "POST /up HTTP/1.1\r\nContent-Length: " + std::to_string(body_size) + "\r\n\r\n";
}

std::string patterned(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t at = 0; at < size; ++at) bytes[at] = static_cast<char>(at * 7 % 251);
    return bytes;
}

// A client that asks for a large answer and reads none of it, through a receive buffer too small to hide
// that; it returns once the answer has begun to arrive.
int slow_reader(const char* source, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int small = 4096;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {inet_addr(source)}};
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr("127.0.0.1")}};
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    send_all(socket, "GET /large HTTP/1.1\r\n\r\n");
    pollfd watched{socket, POLLIN, 0};
    EXPECT_EQ(poll(&watched, 1, 20'000), 1) << source;
    return socket;
}

std::string body_of(std::string_view answer) {
    const auto end = answer.find("\r\n\r\n");
    return std::string(end == answer.npos ? "" : answer.substr(end + 4));
}

// A gate whose workers read each request as far as its Content-Length says, keep what they read, and
// answer 200 if it all came: with `large_answer` bytes for a GET of /large, else with none. A POST may
// bring a body of `largest_body`; a GET takes none.
class gate_test : public testing::Test {
protected:
    std::unique_ptr<request_gate> open(gate_limits limits, request_gate::answer_estimate estimate = {}) {
        listen_address address;
        listening_socket listening(address);
        port = address.port;
        return std::make_unique<request_gate>(
            std::move(listening),
            [this](std::string_view method, std::string_view) {
                return method == "POST" ? std::optional(largest_body) : std::nullopt;
            },
            [this](client_stream& connection) { serve(connection); }, limits, std::move(estimate));
    }

    void serve(client_stream& connection) {
        std::string request;
        char bytes[4096];
        std::size_t wanted = std::string::npos;
        while (request.size() < wanted) {
            const ssize_t count = connection.read(bytes, sizeof bytes);
            if (count <= 0) return;
            request.append(bytes, static_cast<std::size_t>(count));
            const auto head_end = request.find("\r\n\r\n");
            const auto length = request.find("Content-Length: ");
            const bool posted = request.starts_with("POST ");
            if (head_end != request.npos)
                wanted =
                    head_end + 4 +
                    (posted && length < head_end ? std::stoul(request.substr(length + 16)) : std::size_t{0});
        }
        {
            const std::scoped_lock keeping(received_mutex);
            received = request.substr(request.find("\r\n\r\n") + 4);
        }
        const bool large = request.starts_with("GET /large ");
        made_large += large;
        const std::string body = large ? patterned(large_answer) : "";
        const std::string done =
            "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        connection.write(done.data(), done.size());
    }

    int port = 0;
    std::size_t largest_body = std::size_t{1} << 20;
    // Far more than the kernel buffers for a connection, so that an unread answer stays with the server.
    std::size_t large_answer = std::size_t{16} << 20;
    std::atomic<int> made_large = 0;
    std::mutex received_mutex;
    std::string received;
};

// Bodies larger than a first part that the gate once gathered by itself, which workers then had to read.
TEST_F(gate_test, slow_bodies_from_one_address_or_many_leave_workers_for_the_others) {
    const std::vector<const char*> one{"127.0.0.2"};
    const std::vector<const char*> many{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"};
    constexpr std::size_t body_size = std::size_t{512} << 10;
    constexpr std::size_t sent_at_once = std::size_t{300} << 10;
    for (const auto& sources : {one, many}) {
        gate_limits limits;
        limits.workers = 4;
        limits.workers_per_address = 1;
        limits.body_pace.grace = 60s;  // so a slow body would hold its worker for the whole test
        const auto gate = open(limits);

        // Each worker's share, twice over, sends a head and part of its body, and no more for now.
        std::vector<int> slow;
        const std::string body = patterned(body_size);
        for (std::size_t count = 0; count < 2 * limits.workers; ++count) {
            slow.push_back(connect_from(sources[count % sources.size()], port));
            send_all(slow.back(), post_head(body_size) + body.substr(0, sent_at_once));
        }
        for (int round = 0; round < 3; ++round) {
            const int normal = connect_from("127.0.0.7", port);
            send_all(normal, post_head(2) + "ok");
            EXPECT_TRUE(answer_on(normal, 10'000).starts_with("HTTP/1.1 200 ")) << sources.size() << round;
            close(normal);
        }
        // Each is answered once it is whole, with all of its body.
        for (const int socket : {slow.front(), slow.back()}) {
            send_all(socket, body.substr(sent_at_once));
            EXPECT_TRUE(answer_on(socket).starts_with("HTTP/1.1 200 ")) << sources.size();
            const std::scoped_lock reading(received_mutex);
            EXPECT_EQ(received, body) << sources.size();
        }
        for (const int socket : slow) close(socket);
    }
}

TEST_F(gate_test, a_body_that_finds_no_room_is_refused_with_503_and_small_ones_still_go) {
    gate_limits limits;
    limits.body_pace.grace = 60s;
    largest_body = std::size_t{1} << 20;
    // Two of the largest bodies fit beside what is kept for the small ones, a third does not; one address
    // may hold only one of them, and small ones beside it.
    limits.bodies = {.size = 2 * largest_body + (128 << 10), .small = 4096, .kept_for_small = 64 << 10};
    limits.body_share_per_address = largest_body + (64 << 10);
    const auto gate = open(limits);
    const std::string body = patterned(largest_body);
    const auto begin_large = [&](const char* source) {
        const int socket = connect_from(source, port);
        send_all(socket, post_head(body.size()) + body.substr(0, 1000));
        return socket;
    };
    const auto answer_to_small = [&](const char* source) {
        const int socket = connect_from(source, port);
        send_all(socket, post_head(2) + "ok");
        const std::string answer = answer_on(socket);
        close(socket);
        return answer;
    };

    std::vector<int> large{begin_large("127.0.0.2")};
    // A small one is answered only once the gate has read what came before it, so the large one before it
    // has taken its room by then.
    EXPECT_TRUE(answer_to_small("127.0.0.2").starts_with("HTTP/1.1 200 "));
    const int beyond_share = begin_large("127.0.0.2");
    EXPECT_TRUE(answer_on(beyond_share).starts_with("HTTP/1.1 503 "));
    close(beyond_share);
    large.push_back(begin_large("127.0.0.3"));
    EXPECT_TRUE(answer_to_small("127.0.0.3").starts_with("HTTP/1.1 200 "));
    const int beyond_room = begin_large("127.0.0.4");
    EXPECT_TRUE(answer_on(beyond_room).starts_with("HTTP/1.1 503 "));
    close(beyond_room);
    EXPECT_TRUE(answer_to_small("127.0.0.4").starts_with("HTTP/1.1 200 "));

    // A body that has been answered leaves its room to the next.
    send_all(large.front(), body.substr(1000));
    EXPECT_TRUE(answer_on(large.front()).starts_with("HTTP/1.1 200 "));
    const int next = connect_from("127.0.0.4", port);
    send_all(next, post_head(body.size()) + body);
    EXPECT_TRUE(answer_on(next).starts_with("HTTP/1.1 200 "));
    {
        const std::scoped_lock reading(received_mutex);
        EXPECT_EQ(received, body);
    }
    for (const int socket : large) close(socket);
    close(next);
    EXPECT_LE(gate->most_held_by_bodies(), limits.bodies.size - limits.bodies.kept_for_small);
}

// Only a body whose end its length tells is gathered, and only one that the request may bring.
TEST_F(gate_test, a_body_that_cannot_be_gathered_is_refused_before_it_is_read) {
    const auto gate = open({});
    const std::string too_large = std::to_string(largest_body + 1);
    const std::pair<std::string, const char*> cases[] = {
        {"POST /up HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", "411 "},
        {"POST /up HTTP/1.1\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\nok", "411 "},
        {"POST /up HTTP/1.1\r\nContent-Length: " + too_large + "\r\n\r\nok", "413 "},
        {"POST /up HTTP/1.1\r\nContent-Length: 2x\r\n\r\nok", "400 "},
        {"POST /up HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nok", "400 "},
        // A request that takes no body is answered without it.
        {"GET /small HTTP/1.1\r\nContent-Length: " + too_large + "\r\n\r\nok", "200 "},
        {"POST /up HTTP/1.1\r\nContent-Length: 2\r\n\r\nok", "200 "},
    };
    for (const auto& [request, status] : cases) {
        const int socket = connect_from("127.0.0.2", port);
        send_all(socket, request);
        EXPECT_TRUE(answer_on(socket).starts_with(std::string("HTTP/1.1 ") + status)) << request;
        close(socket);
    }
}

TEST_F(gate_test, slow_readers_of_large_answers_from_many_addresses_hold_no_worker) {
    gate_limits limits;
    limits.workers = 4;
    limits.workers_per_address = 1;
    limits.body_pace.grace = 60s;  // so a slow reader would hold its worker for the whole test
    const auto gate = open(limits);

    std::vector<int> slow;
    for (const char* source : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"})
        slow.push_back(slow_reader(source, port));
    for (int round = 0; round < 3; ++round) {
        const int normal = connect_from("127.0.0.7", port);
        send_all(normal, post_head(2) + "ok");
        EXPECT_TRUE(answer_on(normal, 10'000).starts_with("HTTP/1.1 200 ")) << round;
        close(normal);
    }
    // Each is sent whole once it is read.
    for (const int socket : slow) {
        EXPECT_EQ(body_of(answer_on(socket)), patterned(large_answer));
        close(socket);
    }
}

TEST_F(gate_test, an_answer_that_finds_no_room_is_refused_with_503_and_small_ones_still_go) {
    // Either made and then let go, or, where its size is known beforehand, never made.
    for (const bool estimated : {false, true}) {
        gate_limits limits;
        limits.body_pace.grace = 60s;
        // Two large answers fit beside what is kept for the small ones, a third does not.
        limits.answers = {.size = 2 * large_answer + (2 << 20), .small = 64 << 10, .kept_for_small = 1 << 20};
        made_large = 0;
        const auto gate = open(limits, [&](std::string_view method, std::string_view target) {
            return estimated && method == "GET" && target == "/large" ? large_answer + 100 : 0;
        });

        const int first = slow_reader("127.0.0.2", port);
        const int second = slow_reader("127.0.0.3", port);
        const int third = connect_from("127.0.0.4", port);
        send_all(third, "GET /large HTTP/1.1\r\n\r\n");
        EXPECT_TRUE(answer_on(third).starts_with("HTTP/1.1 503 ")) << estimated;
        close(third);
        EXPECT_EQ(made_large, estimated ? 2 : 3);
        const int small = connect_from("127.0.0.5", port);
        send_all(small, post_head(2) + "ok");
        EXPECT_TRUE(answer_on(small).starts_with("HTTP/1.1 200 ")) << estimated;
        close(small);

        // An answer that has been taken leaves its room to the next.
        EXPECT_EQ(body_of(answer_on(first)), patterned(large_answer));
        close(first);
        const int fourth = slow_reader("127.0.0.4", port);
        EXPECT_EQ(body_of(answer_on(fourth)), patterned(large_answer));
        EXPECT_EQ(body_of(answer_on(second)), patterned(large_answer));
        close(fourth);
        close(second);
        EXPECT_LE(gate->most_held_by_answers(), limits.answers.size - limits.answers.kept_for_small);
    }
}

TEST_F(gate_test, one_address_holds_no_more_than_its_share_of_the_answers) {
    gate_limits limits;
    limits.body_pace.grace = 60s;
    limits.answers = {.size = 3 * large_answer + (2 << 20), .small = 64 << 10, .kept_for_small = 1 << 20};
    limits.answer_share_per_address = large_answer + (1 << 20);
    const auto gate = open(limits);

    const int first = slow_reader("127.0.0.2", port);
    const int again = connect_from("127.0.0.2", port);
    send_all(again, "GET /large HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(answer_on(again).starts_with("HTTP/1.1 503 "));
    close(again);
    // Small answers still fit into the address's share, and another address has a share of its own.
    const int small = connect_from("127.0.0.2", port);
    send_all(small, post_head(2) + "ok");
    EXPECT_TRUE(answer_on(small).starts_with("HTTP/1.1 200 "));
    close(small);
    const int other = slow_reader("127.0.0.3", port);
    EXPECT_EQ(body_of(answer_on(other)), patterned(large_answer));
    EXPECT_EQ(body_of(answer_on(first)), patterned(large_answer));
    close(other);
    close(first);
}

// A client that reads nothing is cut once its answer has stalled, however much the kernel buffered for it
// at first, and its answer leaves the room to others.
TEST_F(gate_test, a_client_that_reads_nothing_is_cut_and_leaves_the_room_to_others) {
    gate_limits limits;
    limits.body_pace = {.grace = 60s, .bytes_a_second = 1, .stall = 300ms};
    limits.answers = {.size = large_answer + (2 << 20), .small = 64 << 10, .kept_for_small = 1 << 20};
    const auto gate = open(limits);

    const int silent = connect_from("127.0.0.2", port);
    send_all(silent, "GET /large HTTP/1.1\r\n\r\n");
    pollfd watched{silent, POLLIN, 0};
    ASSERT_EQ(poll(&watched, 1, 20'000), 1);
    // Had the kernel's buffers counted as taken, the room would stay full for a minute and more; a poll now
    // and then only keeps the test from waiting so long to fail.
    std::string answer;
    for (int attempt = 0; attempt < 100 && !answer.starts_with("HTTP/1.1 200 "); ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(100ms);
        const int next = connect_from("127.0.0.3", port);
        send_all(next, "GET /large HTTP/1.1\r\n\r\n");
        answer = answer_on(next);
        close(next);
    }
    EXPECT_EQ(body_of(answer), patterned(large_answer));
    // The silent client was cut off.
    EXPECT_LT(answer_on(silent).size(), large_answer);
    close(silent);
}

// A head that keeps coming, a byte at a time, must still be whole by its deadline; only when it is known to
// arrive is asserted, not when.
TEST_F(gate_test, a_head_that_trickles_past_its_deadline_gets_408) {
    gate_limits limits;
    limits.head_time = 100ms;
    const auto gate = open(limits);
    const int socket = connect_from("127.0.0.2", port);
    send_all(socket, "POST /up HTTP/1.1\r\nFiller: ");
    // Until it is answered: a gate that waited only for each next byte would take in the largest head, and
    // answer 431.
    pollfd watched{socket, POLLIN, 0};
    for (std::size_t sent = 0; sent <= limits.largest_head && poll(&watched, 1, 1) == 0; ++sent)
        send_all(socket, "x");
    EXPECT_TRUE(answer_on(socket).starts_with("HTTP/1.1 408 "));
    close(socket);
}

// A body is cut once it has taken longer in all than its size is given, and once it goes a stall without a
// byte, however early the rest of it came.
TEST_F(gate_test, a_body_too_slow_in_all_or_stalled_gets_408) {
    const transfer_pace too_slow{.grace = 0ms, .bytes_a_second = std::size_t{1} << 40, .stall = 60s};
    const transfer_pace stalled{.grace = 60s, .bytes_a_second = 1, .stall = 1ms};
    for (const transfer_pace& pace : {too_slow, stalled}) {
        gate_limits limits;
        limits.body_pace = pace;
        const auto gate = open(limits);
        const int socket = connect_from("127.0.0.2", port);
        send_all(socket, post_head(100'000) + std::string(100'000 - 1, 'b'));
        EXPECT_TRUE(answer_on(socket).starts_with("HTTP/1.1 408 ")) << pace.stall.count();
        close(socket);
    }
}

// The app gives a phone's upload the protocol's whole time from before it connects, and any transfer its
// stall; the gate cuts none that the app still waits for, however slow a link that keeps moving.
TEST(body_pace, no_transfer_that_the_app_still_waits_for_is_cut) {
    using clock = std::chrono::steady_clock;
    const transfer_pace pace = gate_limits{}.body_pace;
    const clock::time_point asked{};
    const clock::time_point head_came = asked + 1s;
    for (const std::size_t size : {std::size_t{1} << 10, std::size_t{1} << 20, std::size_t{64} << 20}) {
        for (const std::size_t bytes_a_second : {std::size_t{1} << 10, std::size_t{12} << 10}) {
            const clock::time_point given_up = asked + protocol_pace.whole(size);
            const auto done = head_came + std::chrono::milliseconds(size * 1000 / bytes_a_second);
            for (auto now = head_came; now < std::min(given_up, done); now += 1s) {
                EXPECT_GT(cut_at(pace, head_came, size, now), now) << size << " " << bytes_a_second;
                // Nor one that pauses for a little less than the app's own stall.
                const auto paused = now - protocol_pace.stall + 1ms;
                EXPECT_GT(cut_at(pace, head_came, size, std::max(paused, head_came)), now);
            }
        }
    }
}

// A client that asks to be told to go on is told so only if it speaks HTTP/1.1; to an HTTP/1.0 client the
// first answer would be the only one.
TEST_F(gate_test, only_http_1_1_is_told_to_go_on) {
    const auto gate = open({});
    for (const std::string_view version : {"HTTP/1.1", "HTTP/1.0"}) {
        const int socket = connect_from("127.0.0.2", port);
        send_all(socket,
                 fmt::format("POST /up {}\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n", version));
        send_all(socket, "ok");
        const std::string answer = answer_on(socket);
        const bool told = answer.starts_with("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 ");
        EXPECT_TRUE(told || answer.starts_with("HTTP/1.1 200 ")) << answer;
        EXPECT_EQ(told, version == "HTTP/1.1");
        close(socket);
    }
}

// However many connections have sent part of a head and nothing since, every worker is free for the others.
TEST_F(gate_test, clients_that_send_part_of_a_head_hold_no_worker) {
    gate_limits limits;
    limits.workers = 4;
    limits.head_time = 60s;  // so that a partial head would hold its worker for the whole test
    const auto gate = open(limits);
    std::vector<int> slow;
    for (std::size_t count = 0; count < 3 * limits.workers; ++count) {
        slow.push_back(connect_from("127.0.0.2", port));
        send_all(slow.back(), "POST /up HTTP/1.1\r\nFiller: xx");
    }
    for (int round = 0; round < 2 * static_cast<int>(limits.workers); ++round) {
        const int normal = connect_from("127.0.0.3", port);
        send_all(normal, post_head(2) + "ok");
        EXPECT_TRUE(answer_on(normal, 10'000).starts_with("HTTP/1.1 200 ")) << round;
        close(normal);
    }
    for (const int socket : slow) close(socket);
}

}  // namespace
}  // namespace brackwind::game_server
