// brackwind-server as a process: its start, its signals, and what a kill leaves behind.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <semaphore>
#include <thread>
#include <utility>

#include "platform/codecs/digest.h"
#include "server/test_client.h"
#include "support/scratch_folder.h"

namespace brackwind::game_server {
namespace {

// Owns the child process and its pipe, so it cannot be copied.
class server_process {
public:
    // Returns once the first line has come or the output has ended. With port 0 the system picks a
    // free port.
    explicit server_process(const path& folder, const std::string& listen = "127.0.0.1:0") {
        // The shell tells its process id and then becomes the server.
        const std::string command =
            "echo $$; exec '" SERVER_PROGRAM "' --dir '" + folder.string() + "' --listen " + listen + " 2>&1";
        output_ = popen(command.c_str(), "re");
        // exec keeps the shell's process id, so this number is the server's own and a signal sent
        // to it reaches the server.
        id_ = std::stoi(read_line());
        first_line = read_line();
    }
    server_process(const server_process&) = delete;
    ~server_process() {
        // After wait() the pipe is gone, and a process already reaped, whose id may have passed to
        // another, is not signalled.
        if (output_) end_with(SIGKILL);
    }

    listen_address address() const {
        return listen_address::parse(first_line.substr(first_line.rfind(' ') + 1)).value();
    }
    std::string read_line() {
        std::string line;
        for (int c = std::fgetc(output_); c != EOF && c != '\n'; c = std::fgetc(output_))
            line += static_cast<char>(c);
        return line;
    }
    // Each gives the exit status, or -1 for a death by signal.
    int wait() {
        const int status = pclose(std::exchange(output_, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int end_with(int signal) {
        kill(id_, signal);
        return wait();
    }

    std::string first_line;

private:
    std::FILE* output_ = nullptr;
    pid_t id_ = 0;
};

TEST(server_program, says_where_it_listens_and_stops_cleanly_on_a_signal) {
    const scratch_folder folder;
    for (const int signal : {SIGTERM, SIGINT}) {
        server_process server(folder / "made/on/demand");
        ASSERT_THAT(server.first_line, testing::MatchesRegex("listening on 127.0.0.1:[1-9][0-9]*"));
        EXPECT_TRUE(test_client(connect_to(server.address()), "Ann").publish({}));
        EXPECT_EQ(server.end_with(signal), 0);
    }
}

TEST(server_program, a_port_that_is_taken_gives_one_line_and_status_1) {
    const scratch_folder folder;
    const server_process first(folder.path());
    const std::string address = first.address().text();

    server_process second(folder.path(), address);
    ASSERT_EQ(second.first_line,
              "brackwind-server: cannot listen on " + address + ": Address already in use");
    EXPECT_EQ(second.read_line(), "");
    EXPECT_EQ(second.wait(), 1);
}

// Publishes one version after another until the server is gone.
struct publisher {
    // Made from the number alone, so that what is served later can be compared with what was sent.
    // The pack is longer than data_part_size and travels in several parts; the unchanged file name
    // makes a version replace the one before.
    static test_game version(int number) {
        const std::string text = std::to_string(number);
        return {.title = text, .pack = pack_of(text + std::string(data_part_size, 'x')), .icon = text};
    }

    void expect_nothing_lost() const {
        const auto games = client.list({.search = name});
        if (games.empty() && confirmed == 0) return;
        ASSERT_EQ(games.size(), 1);
        // The kill may have come between a version's commit and its answer.
        const int served = std::stoi(games[0].gam_name);
        // With 4 confirmed, 4 or 5 may be served. If it is 5, confirmed stays at 4 and a further
        // round publishes 5 again.
        EXPECT_THAT(served, testing::AnyOf(confirmed, confirmed + 1));
        EXPECT_EQ(games[0].gam_file_md5, md5_hex(version(served).pack));
        EXPECT_EQ(client.download_pack(games[0].gam_id), version(served).pack);
        EXPECT_EQ(client.fetch(games[0].gam_icon), version(served).icon);
    }

    std::string name;
    test_client client;
    int confirmed = 0;
};

// The threads are joined on return, after the kill has made their requests fail, so the caller may
// then read confirmed without a lock.
void publish_until_killed(std::vector<publisher>& publishers, server_process& server, int confirmations) {
    std::counting_semaphore<> progress(0);
    std::vector<std::jthread> threads;
    for (publisher& each : publishers) {
        threads.emplace_back([&] {
            for (; each.client.publish(publisher::version(each.confirmed + 1)); progress.release())
                ++each.confirmed;
            // A publisher that fails early releases the full number, so the loop below cannot wait
            // forever.
            progress.release(confirmations);
        });
    }
    for (int seen = 0; seen < confirmations; ++seen) progress.acquire();
    EXPECT_EQ(server.end_with(SIGKILL), -1);
}

TEST(server_program, after_a_kill_in_mid_publish_it_serves_every_game_that_it_had_confirmed) {
    // A write to a connection that the killed server had open would otherwise end the test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    const scratch_folder folder;
    std::optional<server_process> server(folder.path());
    std::vector<publisher> publishers;
    for (const char* name : {"Ann", "Bob", "Cat", "Dan", "Eve", "Fay"})
        publishers.push_back({name, test_client(connect_to(server->address()), name)});

    for (const int confirmations : {3, 7, 12, 20, 31}) {
        publish_until_killed(publishers, *server, confirmations);
        server.emplace(folder.path());
        for (publisher& each : publishers) {
            // The new process has a port of its own, while the uid given before the kill stays in
            // use.
            each.client.server = connect_to(server->address());
            each.expect_nothing_lost();
        }
        // One file for one game: neither a half-published pack nor a replaced one may be left
        // behind.
        EXPECT_EQ(list_files(folder / "gamesdata").size(), publishers[0].client.list().size());
    }
    int confirmed = 0;
    for (const publisher& each : publishers) confirmed += each.confirmed;
    // The five rounds ask for 73 in all. A round released by a failing publisher instead of real
    // confirmations can leave the sum short.
    EXPECT_GE(confirmed, 3 + 7 + 12 + 20 + 31);
}

}  // namespace
}  // namespace brackwind::game_server
