#include "server/running_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <latch>

#include "platform/codecs/digest.h"
#include "server/request_gate.h"
#include "server/test_client.h"
#include "support/scratch_folder.h"

namespace brackwind::game_server {
namespace {

class game_server_over_http : public testing::Test {
protected:
    scratch_folder folder;
    running_server server{folder.path()};
    httplib::Client http{server.address().host, server.address().port};
};

TEST_F(game_server_over_http, bodies_are_raw_text_whatever_their_type_says) {
    const std::string body = "u=bmV3&n=+/8=&z=" + std::string(20'000, 'A');
    for (const char* type : {"application/x-www-form-urlencoded", "multipart/form-data; boundary=x"})
        EXPECT_EQ(http.Post("/brackwind/register_device.php", body, type)->body.size(), 36) << type;
}

// The app's own client always announces the length of what it sends, so a body in chunks is refused before it
// is read.
TEST_F(game_server_over_http, a_body_is_bounded_and_must_announce_its_length) {
    const std::string target = "/brackwind/register_device.php";
    const std::string body = "u=bmV3&n=&z=" + std::string(game_service::largest_body(target).value(), 'A');
    const auto in_chunks = [&](std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size());
        sink.done();
        return true;
    };
    EXPECT_EQ(http.Post(target, body, "text/plain")->status, 413);
    EXPECT_EQ(http.Post(target, in_chunks, "text/plain")->status, 411);
    http.set_compress(true);
    EXPECT_EQ(http.Post(target, body, "text/plain")->body, "failed");
}

// A connection to the server from another loopback address, so that the test's own client is not counted
// with it; -1 if there is none.
int connect_from(const char* source, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {inet_addr(source)}};
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr("127.0.0.1")}};
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

// What the server says on the connection, once it has said it or closed, or once it has said `until`.
std::string answer_on(int socket, std::string_view until = {}) {
    std::string answer;
    char bytes[256];
    pollfd watched{socket, POLLIN, 0};
    for (ssize_t count = 1;
         count > 0 && (until.empty() || answer != until) && poll(&watched, 1, 30'000) == 1;) {
        count = recv(socket, bytes,
                     std::min(sizeof bytes, until.empty() ? sizeof bytes : until.size() - answer.size()), 0);
        answer.append(bytes, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return answer;
}

// Every head that is too large gets 431 from the server itself, whether as a whole or in one line, and a
// target that is too long 414, as HTTP has it; the library would otherwise call a long line malformed.
TEST_F(game_server_over_http, heads_are_bounded_as_a_whole_and_in_each_line) {
    constexpr std::size_t line = CPPHTTPLIB_HEADER_MAX_LENGTH;
    // With "GET ", " HTTP/1.1" and the line's end.
    constexpr std::size_t target = CPPHTTPLIB_REQUEST_URI_MAX_LENGTH - 15;
    const auto filler = [](std::size_t line_size) {
        return "Filler: " + std::string(line_size - 10, 'x') + "\r\n";
    };
    std::string many;
    for (int count = 0; count < 40; ++count) many += filler(1000);
    const struct {
        std::string head;
        std::string_view status;
    } cases[] = {
        {"GET /brackwind/gamesdata/missing_icon HTTP/1.1\r\n" + many + "\r\n", "431"},
        {"GET /brackwind/gamesdata/missing_icon HTTP/1.1\r\n" + filler(line) + "\r\n", "200"},
        {"GET /brackwind/gamesdata/missing_icon HTTP/1.1\r\n" + filler(line + 1) + "\r\n", "431"},
        {"GET /brackwind/" + std::string(target - 11, 'a') + " HTTP/1.1\r\n\r\n", "404"},
        {"GET /brackwind/" + std::string(target - 10, 'a') + " HTTP/1.1\r\n\r\n", "414"},
    };
    for (const auto& each : cases) {
        const int socket = connect_from("127.0.0.2", server.address().port);
        send(socket, each.head.data(), each.head.size(), MSG_NOSIGNAL);
        const std::string answer = answer_on(socket);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 " + std::string(each.status) + " "))
            << each.head.size() << ": " << answer.substr(0, 40);
        close(socket);
    }
}

// The body is gathered before its request reaches the library, so the client is told to go on once, and the
// answer that follows is the route's own.
TEST_F(game_server_over_http, a_client_that_awaits_leave_to_send_its_body_is_given_it_once) {
    const std::string body = "u=bmV3&n=&z=";
    const std::string head =
        "POST /brackwind/register_device.php HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n";
    const int socket = connect_from("127.0.0.2", server.address().port);
    send(socket, head.data(), head.size(), MSG_NOSIGNAL);
    constexpr std::string_view go_on = "HTTP/1.1 100 Continue\r\n\r\n";
    EXPECT_EQ(answer_on(socket, go_on), go_on);
    send(socket, body.data(), body.size(), MSG_NOSIGNAL);
    const std::string answer = answer_on(socket);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << answer;
    EXPECT_EQ(answer.find("100 Continue"), answer.npos);
    close(socket);
}

TEST_F(game_server_over_http, one_address_holds_a_bounded_number_of_connections) {
    std::vector<int> held;
    for (std::size_t count = 0; count < gate_limits{}.connections_per_address; ++count)
        held.push_back(connect_from("127.0.0.2", server.address().port));
    const int one_more = connect_from("127.0.0.2", server.address().port);
    EXPECT_TRUE(answer_on(one_more).starts_with("HTTP/1.1 503 ")) << held.size();
    EXPECT_EQ(http.Get("/brackwind/gamesdata/missing_icon")->status, 200);

    // A head that is not whole in time is answered, and its place is free again.
    EXPECT_TRUE(answer_on(held.front()).starts_with("HTTP/1.1 408 "));
    const int another = connect_from("127.0.0.2", server.address().port);
    const std::string request = "GET /brackwind/gamesdata/missing_icon HTTP/1.1\r\n\r\n";
    send(another, request.data(), request.size(), MSG_NOSIGNAL);
    EXPECT_TRUE(answer_on(another).starts_with("HTTP/1.1 200 "));
    for (const int socket : held) close(socket);
    close(one_more);
    close(another);
}

TEST_F(game_server_over_http, it_answers_nothing_else) {
    for (const char* target : {"/", "/brackwind/check_version.txt", "/brackwind/gamesdata/%2e%2e/server.db"})
        EXPECT_EQ(http.Get(target)->status, 404) << target;
    for (const char* target : {"/check_version.txt", "/brackwind/public_games.php", "/brackwind/gamesdata/x"})
        EXPECT_EQ(http.Post(target)->status, 404) << target;
    EXPECT_EQ(http.Put("/brackwind/check_version.txt")->status, 404);

    const std::string icon = "/brackwind/gamesdata/missing_icon";
    EXPECT_EQ(http.Get(icon, {{"Range", "bytes=0-,0-,0-"}})->body, http.Get(icon)->body);
}

// Every pack opens with its developer's name, so one that reaches the wrong game shows.
std::string pack_by(const std::string& developer, int version) {
    return pack_of(developer + std::string(2 * data_part_size + version, static_cast<char>(version)));
}

void publish_list_and_download(const listen_address& address, int number, int versions) {
    const std::string name = "<" + std::to_string(number) + ">";
    const test_client client(connect_to(address), name);
    for (int version = 0; version < versions; ++version) {
        const test_game game{.title = name, .pack = pack_by(name, version), .icon = name};
        ASSERT_TRUE(number % 2 ? client.publish(game) : client.publish_from_phone(game));

        const auto found = client.list({.search = name});
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0].gam_file_md5, md5_hex(game.pack));
        EXPECT_EQ(client.download_pack(found[0].gam_id), game.pack);
        EXPECT_EQ(client.post(endpoint::download_counter, {}, "1"), "ok");

        // The others' games are being replaced meanwhile, and must be whole at every moment.
        for (const listed_game& other : client.list({}, 4, number / 2)) {
            EXPECT_EQ(client.fetch(other.gam_icon), other.dev_name);
            const auto pack = client.download_pack(other.gam_id);
            int matches = 0;
            for (int any = 0; any < versions; ++any) matches += pack == pack_by(other.dev_name, any);
            EXPECT_EQ(matches, 1);
        }
    }
}

TEST_F(game_server_over_http, thirty_two_clients_at_once_get_no_wrong_answer) {
    constexpr int clients = 32;
    constexpr int versions = 4;
    const test_client watcher(connect_to(server.address()), "Watcher");
    ASSERT_TRUE(watcher.publish({.pack = pack_by("Watcher", 0), .icon = "Watcher"}));

    std::latch start(clients);
    std::vector<std::jthread> threads;
    for (int number = 0; number < clients; ++number) {
        threads.emplace_back([&, number] {
            start.arrive_and_wait();
            EXPECT_NO_THROW(publish_list_and_download(server.address(), number, versions));
        });
    }
    threads.clear();

    EXPECT_EQ(watcher.count(), std::to_string(clients + 1));
    EXPECT_EQ(watcher.list().back().gam_downloaded, std::to_string(clients * versions));
    EXPECT_EQ(list_files(folder / "gamesdata").size(), clients + 1);
}

}  // namespace
}  // namespace brackwind::game_server
