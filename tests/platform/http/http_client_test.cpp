/*
 * Runs the client against a real server on this machine that listens in a thread of its own. The
 * test's thread polls the client until it is no longer busy, and the answer handlers write into
 * local variables that must outlive that polling. The server's addresses echo, stall, send a small
 * file or break off halfway.
 */
#include "platform/http/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace brackwind {
namespace {

struct http : testing::Test {
    http() {
        server.Post("/echo", [&](const auto& request, auto& answer) {
            answer.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
            ++echoes;
        });
        // Holds a server thread until the fixture is destroyed. A promise gives out its future
        // once, so a test may ask for this address one time.
        server.Post("/stall", [&](const auto&, auto&) { test_over.get_future().wait(); });
        server.Get("/file", [](const auto&, auto& answer) { answer.set_content("bytes", "text/plain"); });
        server.Get("/half", [](const auto&, auto& answer) {
            // Promises 100 bytes, writes 4 and returns false, which breaks the transfer off.
            answer.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, auto& sink) {
                return sink.write("half", 4) && false;
            });
        });
        // The system picks a free port, and binding comes before the thread starts so that the
        // address is known.
        root = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([&] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~http() override {
        // Must come first: a stalled handler would otherwise keep the listener from ending, and
        // the join would wait for ever.
        test_over.set_value();
        server.stop();
        listener.join();
    }

    void finish(http_client& sender) {
        for (; sender.busy(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) sender.poll();
    }
    std::optional<std::string> post(const std::string& address, const std::string& body,
                                    http_limits limits = {.answer_bytes = 20000}) {
        http_client sender(limits);
        // Tells a handler that was not called from one that was given no answer; the first would
        // fail the checks for no answer.
        std::optional<std::string> got = "not answered";
        sender.post(address, body, asker.lifetime(), [&](const auto& answer) { got = answer; });
        finish(sender);
        return got;
    }

    httplib::Server server;
    std::promise<void> test_over;
    std::thread listener;
    std::string root;
    // Counted in a server thread and read in the test's.
    std::atomic<int> echoes = 0;
    life asker;
    http_client client;
};

TEST_F(http, posts_raw_text_of_any_length) {
    const std::string body = "a=b+c/=&" + std::string(12000, 'x');
    EXPECT_EQ(post(root + "/echo", body), "text/plain " + body);
}

TEST_F(http, every_failure_is_no_answer) {
    EXPECT_FALSE(post(root + "/missing", ""));
    // The echo is longer than the 20000 bytes that post allows by default; the 12000 letters of
    // the test above fit.
    EXPECT_FALSE(post(root + "/echo", std::string(30000, 'x')));
    EXPECT_FALSE(post(root + "/stall", "", {.stall_seconds = 1}));
    EXPECT_FALSE(post("http://127.0.0.1:1/", ""));
    EXPECT_FALSE(post("file:///etc/hostname", ""));
}

TEST_F(http, a_request_outlives_its_asker_but_the_answer_reaches_nobody) {
    client.post(root + "/echo", "", asker.lifetime(), [](const auto&) { ADD_FAILURE(); });
    // Ended before the first poll, yet the server must still count the request.
    asker.end();
    finish(client);
    EXPECT_EQ(echoes, 1);
}

TEST_F(http, a_file_arrives_only_whole_and_within_its_limit) {
    const auto get = [&](const char* address, std::size_t size_limit) {
        std::optional<std::string> got = "not answered";
        client.get(root + address, size_limit, asker.lifetime(), [&](const auto& answer) { got = answer; });
        finish(client);
        return got;
    };
    EXPECT_EQ(get("/file", 5), "bytes");
    // "bytes" is 5 bytes long, so a limit of 5 lets it in and 4 does not.
    EXPECT_FALSE(get("/file", 4));
    // The limit equals the promised length, so it is the missing 96 bytes that make this fail.
    EXPECT_FALSE(get("/half", 100));
}

}  // namespace
}  // namespace brackwind
