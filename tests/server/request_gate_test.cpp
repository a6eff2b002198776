#include "server/request_gate.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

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
// answer 200 if it all came: with `large_answer` bytes for a GET of /large, else with none.
class gate_test : public testing::Test {
protected:
    std::unique_ptr<request_gate> open(gate_limits limits, request_gate::answer_estimate estimate = {}) {
        listen_address address;
        listening_socket listening(address);
        port = address.port;
        return std::make_unique<request_gate>(
            std::move(listening), [](std::string_view) { return std::size_t{1} << 20; },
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
            if (head_end != request.npos)
                wanted = head_end + 4 +
                         (length < head_end ? std::stoul(request.substr(length + 16)) : std::size_t{0});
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
    // Far more than the kernel buffers for a connection, so that an unread answer stays with the server.
    std::size_t large_answer = std::size_t{16} << 20;
    std::atomic<int> made_large = 0;
    std::mutex received_mutex;
    std::string received;
};

TEST_F(gate_test, a_large_body_arrives_whole_while_the_gate_holds_only_its_first_part) {
    gate_limits limits;
    limits.largest_gathered_body = 4096;
    const auto gate = open(limits);
    const std::string body = patterned(300'000);

    const int socket = connect_from("127.0.0.1", port);
    send_all(socket, post_head(body.size()) + body);
    EXPECT_TRUE(answer_on(socket).starts_with("HTTP/1.1 200 "));
    close(socket);
    EXPECT_EQ(received, body);
    // Until the head's end is seen, up to a head's limit may come in one read.
    EXPECT_LE(gate->most_gathered(), std::max(limits.largest_head + 1,
                                              post_head(body.size()).size() + limits.largest_gathered_body));
}

TEST_F(gate_test, slow_bodies_from_one_address_leave_workers_for_the_others) {
    gate_limits limits;
    limits.workers = 4;
    limits.workers_per_address = 1;
    limits.largest_gathered_body = 0;  // every body is read by its worker
    limits.body_pace.grace = 60s;      // so a slow body would hold its worker for the whole test
    const auto gate = open(limits);

    std::vector<int> slow;
    for (int count = 0; count < 8; ++count) {
        slow.push_back(connect_from("127.0.0.2", port));
        send_all(slow.back(), post_head(1000) + "x");
    }
    for (int round = 0; round < 3; ++round) {
        const int normal = connect_from("127.0.0.3", port);
        send_all(normal, post_head(2) + "ok");
        EXPECT_TRUE(answer_on(normal, 10'000).starts_with("HTTP/1.1 200 ")) << round;
        close(normal);
    }
    // The waiting ones are served in turn once the one before them is done.
    send_all(slow.front(), std::string(999, 'x'));
    EXPECT_TRUE(answer_on(slow.front()).starts_with("HTTP/1.1 200 "));
    send_all(slow[1], std::string(999, 'y'));
    EXPECT_TRUE(answer_on(slow[1]).starts_with("HTTP/1.1 200 "));
    for (const int socket : slow) close(socket);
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
        limits.small_answer = 64 << 10;
        limits.kept_for_small_answers = 1 << 20;
        // Two large answers fit beside what is kept for the small ones, a third does not.
        limits.answer_room = 2 * large_answer + (2 << 20);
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
        EXPECT_LE(gate->most_held(), limits.answer_room - limits.kept_for_small_answers);
    }
}

TEST_F(gate_test, a_body_slower_than_the_minimum_pace_is_cut_with_408) {
    for (const std::size_t gathered : {std::size_t{256} << 10, std::size_t{0}}) {
        gate_limits limits;
        limits.largest_gathered_body = gathered;
        limits.body_pace = {.grace = 300ms, .bytes_a_second = 1024};
        const auto gate = open(limits);
        const int socket = connect_from("127.0.0.1", port);
        send_all(socket, post_head(100'000) + "only a little");
        EXPECT_TRUE(answer_on(socket).starts_with("HTTP/1.1 408 ")) << gathered;
        close(socket);
    }
}

TEST_F(gate_test, a_body_that_keeps_the_pace_is_answered_however_long_it_took) {
    gate_limits limits;
    limits.largest_gathered_body = 0;
    limits.body_pace = {.grace = 200ms, .bytes_a_second = 1024};
    const auto gate = open(limits);
    const int socket = connect_from("127.0.0.1", port);
    send_all(socket, post_head(2000));
    // Four times the pace, for more than twice the grace.
    for (int piece = 0; piece < 20; ++piece) {
        send_all(socket, std::string(100, 'p'));
        std::this_thread::sleep_for(25ms);
    }
    EXPECT_TRUE(answer_on(socket).starts_with("HTTP/1.1 200 "));
    close(socket);
    EXPECT_EQ(received, std::string(2000, 'p'));
}

}  // namespace
}  // namespace brackwind::game_server
