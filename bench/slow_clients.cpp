// brackwind-slow-clients [PORT]: how long a normal request waits while 256 clients trickle the heads of
// theirs, one byte at a time, from eight other loopback addresses. Without PORT it measures a game server of
// its own. Loopback only; it ends after at most 400 requests or 30 seconds.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/running_server.h"
#include "support/scratch_folder.h"

namespace {

using clock_type = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int slow_clients = 256;
constexpr int slow_addresses = 8;
constexpr int requests = 400;
constexpr auto longest_run = 30s;

// A connected socket to 127.0.0.1:port from 127.0.0.N, or -1.
int connect_from(int source, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK + source - 1)}};
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

// The time to the first byte of the answer, or nothing when none came in two seconds.
std::optional<clock_type::duration> one_request(int port) {
    const auto start = clock_type::now();
    const int socket = connect_from(1, port);
    constexpr std::string_view request = "GET /brackwind/gamesdata/missing_icon HTTP/1.1\r\nHost: a\r\n\r\n";
    if (socket < 0 || send(socket, request.data(), request.size(), MSG_NOSIGNAL) < 0) return std::nullopt;
    pollfd watched{socket, POLLIN, 0};
    char first = 0;
    const bool answered = poll(&watched, 1, 2000) == 1 && recv(socket, &first, 1, 0) == 1;
    close(socket);
    if (!answered) return std::nullopt;
    return clock_type::now() - start;
}

double milliseconds(clock_type::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

int measure(int port) {
    std::atomic<bool> done = false;
    std::jthread trickler([&] {
        std::vector<int> sockets;
        for (int number = 0; number < slow_clients; ++number)
            sockets.push_back(connect_from(2 + number % slow_addresses, port));
        constexpr std::string_view head = "POST /brackwind/check_version.txt HTTP/1.1\r\nX-Filler: ";
        for (std::size_t sent = 0; !done; ++sent) {
            const char byte = sent < head.size() ? head[sent] : 'x';
            for (int& socket : sockets) {
                if (socket >= 0 && send(socket, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
                    close(socket);
                    socket =
                        connect_from(2 + static_cast<int>(&socket - sockets.data()) % slow_addresses, port);
                }
            }
            std::this_thread::sleep_for(50ms);
        }
        for (const int socket : sockets) close(socket);
    });
    // Let the slow clients take their places first.
    std::this_thread::sleep_for(1s);

    std::vector<double> waits;
    int unanswered = 0;
    const auto end = clock_type::now() + longest_run;
    for (int count = 0; count < requests && clock_type::now() < end; ++count) {
        const auto wait = one_request(port);
        wait ? waits.push_back(milliseconds(*wait)) : void(++unanswered);
        std::this_thread::sleep_for(20ms);
    }
    done = true;

    std::ranges::sort(waits);
    const auto at = [&](double share) {
        return waits.empty()
                   ? 0.0
                   : waits[std::min(waits.size() - 1, static_cast<std::size_t>(share * waits.size()))];
    };
    std::printf("%d slow clients: %zu answered, %d not within 2 s; p50 %.1f ms, p99 %.1f ms, most %.1f ms\n",
                slow_clients, waits.size(), unanswered, at(0.5), at(0.99),
                waits.empty() ? 0.0 : waits.back());
    return unanswered == 0 && at(0.99) < 1000 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) return measure(std::atoi(argv[1]));
    const brackwind::scratch_folder folder;
    const brackwind::game_server::running_server server(folder.path());
    return measure(server.address().port);
}
