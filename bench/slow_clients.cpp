// brackwind-slow-clients [--against SERVER]: how long a normal request to the game server waits for its whole
// answer of 200, how many slow clients really hold something of the server's meanwhile (the median over the
// requests), and how much memory the server takes at its peak, while other clients trickle the heads of their
// requests, send large bodies slowly or read a large game slowly, from eight loopback addresses besides the
// normal requests' own, or while phones publish the largest games from four. Each case has a server process
// of its own: this build's brackwind-server and, with --against, another build's beside it, in the same run.
// Loopback only; each case ends after 200 requests or 20 seconds, or once the phones are done, and its peak
// memory is read then.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/storage/wire/endpoints.h"
#include "core/storage/wire/game_pack.h"
#include "server/test_client.h"
#include "support/scratch_folder.h"

namespace {

using namespace brackwind;
using namespace brackwind::game_server;
using clock_type = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int slow_addresses = 8;
constexpr int requests = 200;
constexpr auto longest_case = 20s;
constexpr auto step = 50ms;
// A little above the least pace that the server allows on average, 16 KiB a second.
constexpr std::size_t bytes_a_step = 1024;
constexpr std::size_t game_size = std::size_t{16} << 20;

// A connected socket to 127.0.0.1:port from 127.0.0.N, or -1; `receive_buffer` 0 keeps the usual.
int connect_from(int source, int port, int receive_buffer = 0) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receive_buffer > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK + source - 1)}};
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

// A game server program, listening on a free loopback port, until it is stopped.
class server_process {
public:
    server_process(const std::string& program, const std::filesystem::path& folder) {
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t plumbing;
        posix_spawn_file_actions_init(&plumbing);
        posix_spawn_file_actions_adddup2(&plumbing, output[1], STDOUT_FILENO);
        std::vector<std::string> words{program, "--dir", folder.string(), "--listen", "127.0.0.1:0"};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const int failure = posix_spawn(&id_, program.c_str(), &plumbing, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&plumbing);
        close(output[1]);
        if (failure) throw std::runtime_error("cannot start " + program);
        // It says "listening on 127.0.0.1:PORT" once it answers.
        std::string line;
        for (char letter = 0; ::read(output[0], &letter, 1) == 1 && letter != '\n';) line += letter;
        close(output[0]);
        const auto colon = line.rfind(':');
        port_ = colon == line.npos ? 0 : std::atoi(line.c_str() + colon + 1);
        if (port_ == 0) throw std::runtime_error(program + " did not listen");
    }
    server_process(const server_process&) = delete;
    server_process& operator=(const server_process&) = delete;
    ~server_process() {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    int port() const { return port_; }

    // VmHWM, the most memory that the process has held in RAM so far.
    double peak_mebibytes() const {
        std::ifstream status("/proc/" + std::to_string(id_) + "/status");
        double kibibytes = 0;
        for (std::string word; status >> word;) {
            if (word == "VmHWM:") status >> kibibytes;
        }
        return kibibytes / 1024;
    }

private:
    pid_t id_ = 0;
    int port_ = 0;
};

// What a slow client sends once it is connected, and what it does at each step; false when its connection
// has ended and it should connect anew.
struct slow_kind {
    int clients = 0;
    std::string opening;
    bool reads = false;  // a large answer, slowly; else sends `filler` slowly
    char filler = 'x';
    bool byte_by_byte = false;
};

bool step_of(const slow_kind& kind, int socket, std::string& heard) {
    char bytes[bytes_a_step];
    if (kind.reads) {
        const ssize_t count = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count > 0 && heard.size() < 16) heard.append(bytes, std::min<std::size_t>(count, 16));
        return count > 0 || (count < 0 && errno == EAGAIN);
    }
    std::fill(std::begin(bytes), std::end(bytes), kind.filler);
    const ssize_t count =
        send(socket, bytes, kind.byte_by_byte ? 1 : sizeof bytes, MSG_NOSIGNAL | MSG_DONTWAIT);
    // A server that reads nothing for now has not ended the connection.
    return count > 0 || (count < 0 && errno == EAGAIN);
}

// Runs the slow clients of every kind until `done`, each connecting anew whenever its connection ends or the
// server has answered what it sent. After each round, `holding` tells how many of them really hold something
// of the server's: a connection that is still taking a request, or an answer of 200 that is being read.
void run_slow_clients(const std::vector<slow_kind>& kinds, int port, const std::atomic<bool>& done,
                      std::atomic<int>& holding) {
    struct client {
        const slow_kind* kind;
        int address;
        int socket = -1;
        std::string heard;  // the first bytes of the server's answer
        int rounds = 0;     // that its connection has lasted
    };
    std::vector<client> clients;
    for (const slow_kind& kind : kinds) {
        for (int number = 0; number < kind.clients; ++number)
            clients.push_back({&kind, 2 + number % slow_addresses});
    }
    const auto open = [&](client& each) {
        each.socket = connect_from(each.address, port, each.kind->reads ? 64 << 10 : 0);
        each.heard.clear();
        each.rounds = 0;
        const std::string& opening = each.kind->opening;
        // A head that is trickled begins with its first byte.
        const std::size_t first = each.kind->byte_by_byte ? 1 : opening.size();
        if (each.socket >= 0) send(each.socket, opening.data(), first, MSG_NOSIGNAL);
    };
    for (client& each : clients) open(each);
    constexpr std::string_view taken = "HTTP/1.1 200 ";
    for (std::size_t round = 1; !done; ++round) {
        int held = 0;
        for (client& each : clients) {
            const std::string& opening = each.kind->opening;
            // A reader hears its answer as it reads; a sender, only once it has been refused or cut.
            if (each.socket >= 0 && !each.kind->reads && each.heard.empty()) {
                char first[16];
                const ssize_t count = recv(each.socket, first, sizeof first, MSG_DONTWAIT | MSG_PEEK);
                if (count > 0) each.heard.assign(first, static_cast<std::size_t>(count));
            }
            const bool answered = !each.kind->reads && !each.heard.empty();
            const bool alive = each.socket >= 0 && !answered &&
                               (each.kind->byte_by_byte && round < opening.size()
                                    ? send(each.socket, &opening[round], 1, MSG_NOSIGNAL | MSG_DONTWAIT) > 0
                                    : step_of(*each.kind, each.socket, each.heard));
            if (!alive) {
                if (each.socket >= 0) close(each.socket);
                open(each);
            }
            // A refusal comes at once, so a sender that has been heard nothing for two rounds is being taken
            // in.
            const bool taken_in = ++each.rounds > 2 && each.heard.empty();
            held += each.socket >= 0 && (each.kind->reads ? each.heard.starts_with(taken) : taken_in);
        }
        holding = held;
        std::this_thread::sleep_for(step);
    }
    for (const client& each : clients) {
        if (each.socket >= 0) close(each.socket);
    }
}

// A POST from 127.0.0.N that waits for the whole answer; its body when it was 200, else nothing.
std::optional<std::string> post_from(int source, int port, const std::string& target,
                                     const std::string& body) {
    const int socket = connect_from(source, port);
    if (socket < 0) return std::nullopt;
    const std::string request = "POST " + target +
                                " HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\nConnection: close\r\n\r\n" + body;
    bool sent = true;
    for (std::size_t at = 0; sent && at < request.size();) {
        const ssize_t count = send(socket, request.data() + at, request.size() - at, MSG_NOSIGNAL);
        sent = count > 0;
        if (sent) at += static_cast<std::size_t>(count);
    }
    std::string answer;
    char bytes[16384];
    for (ssize_t count = 0; (count = recv(socket, bytes, sizeof bytes, 0)) > 0;) answer.append(bytes, count);
    close(socket);
    const auto head_end = answer.find("\r\n\r\n");
    if (head_end == answer.npos || !answer.starts_with("HTTP/1.1 200")) return std::nullopt;
    return answer.substr(head_end + 4);
}

// Bytes that do not compress, so that an archive keeps the size of its pack.
std::string noise(std::size_t size, std::uint32_t state) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        state = state * 1664525 + 1013904223;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// A well-formed pack of `size` bytes or a little less, in files of up to 4 MiB.
std::string pack_filling(std::size_t size) {
    const std::size_t files = size / (std::size_t{4} << 20) + 1;
    const std::string content = noise(size - files * 64, 1);
    std::vector<std::string> names;
    std::vector<pack_entry> entries;
    for (std::size_t file = 0; file < files; ++file) names.push_back("f" + std::to_string(file) + ".dat");
    for (std::size_t file = 0; file < files; ++file) {
        entries.push_back(
            {plain_file_name::from(names[file]).value(),
             std::string_view(content).substr(file * content.size() / files, content.size() / files)});
    }
    std::string pack = encode_pack(entries).value();
    if (pack.size() > size) throw std::runtime_error("the pack came out too large");
    return pack;
}

// Phones that publish large games, four from each of their addresses, each game `rounds` times; a publish
// that the server refuses, as one that is busy may, is tried again. How many were published.
int publish_from_phones(int port, int addresses, int rounds, const std::string& pack) {
    std::atomic<int> published = 0;
    std::vector<std::jthread> phones;
    for (int phone = 0; phone < 4 * addresses; ++phone) {
        phones.emplace_back([&, phone] {
            const int source = 2 + phone % addresses;
            const connection from_there{[=](const std::string& target, const std::string& body) {
                                            return post_from(source, port, target, body);
                                        },
                                        [](const std::string&) { return std::optional<std::string>(); }};
            const test_client developer(from_there, "Phone");
            const test_game game{.filename = "p" + std::to_string(phone), .pack = pack};
            for (int round = 0; round < rounds; ++round) {
                for (int attempt = 0; attempt < 50; ++attempt) {
                    if (developer.publish_from_phone(game)) {
                        ++published;
                        break;
                    }
                    std::this_thread::sleep_for(100ms);
                }
            }
        });
    }
    phones.clear();
    return published;
}

// The time until the whole answer has come, or nothing when it did not come whole, with status 200 and the
// body that its head announced, within two seconds.
std::optional<clock_type::duration> one_request(int port) {
    const auto start = clock_type::now();
    const auto end = start + 2s;
    const int socket = connect_from(1, port);
    constexpr std::string_view request = "GET /brackwind/gamesdata/missing_icon HTTP/1.1\r\nHost: a\r\n\r\n";
    if (socket < 0 || send(socket, request.data(), request.size(), MSG_NOSIGNAL) < 0) {
        if (socket >= 0) close(socket);
        return std::nullopt;
    }
    std::string answer;
    std::optional<std::size_t> whole;
    pollfd watched{socket, POLLIN, 0};
    while (!(whole && answer.size() >= *whole) && clock_type::now() < end) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - clock_type::now()).count();
        char bytes[4096];
        const ssize_t count =
            poll(&watched, 1, static_cast<int>(left)) == 1 ? recv(socket, bytes, sizeof bytes, 0) : 0;
        if (count <= 0) break;
        answer.append(bytes, static_cast<std::size_t>(count));
        const auto head_end = answer.find("\r\n\r\n");
        const auto length = answer.find("\r\nContent-Length: ");
        if (!whole && head_end != answer.npos && length < head_end)
            whole = head_end + 4 + std::strtoull(answer.c_str() + length + 18, nullptr, 10);
    }
    close(socket);
    if (!answer.starts_with("HTTP/1.1 200 ") || !whole || answer.size() != *whole) return std::nullopt;
    return clock_type::now() - start;
}

double milliseconds(clock_type::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Slow clients of those kinds, and phones that publish large games meanwhile.
struct load {
    std::vector<slow_kind> slow;
    int publishing_addresses = 0;
    int publish_rounds = 0;
};

struct measured {
    std::vector<double> waits;
    int unanswered = 0;
    int published = 0;
    std::vector<int> holding;  // the slow clients that held something, at each request
    double peak_mebibytes = 0;

    // Nothing when no request was answered.
    std::optional<double> at(double share) const {
        if (waits.empty()) return std::nullopt;
        return waits[std::min(waits.size() - 1, static_cast<std::size_t>(share * waits.size()))];
    }
    bool meets_goal() const { return unanswered == 0 && at(0.99) && *at(0.99) < 1000; }
    int median_holding() const {
        std::vector<int> sorted = holding;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
};

std::string shown(std::optional<double> milliseconds) {
    if (!milliseconds) return "\u2013";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", *milliseconds);
    return text;
}

measured measure(const std::string& program, const std::filesystem::path& prepared, const load& kinds,
                 const std::string& large_pack) {
    const scratch_folder folder;
    std::filesystem::copy(prepared, folder.path(), std::filesystem::copy_options::recursive);
    const server_process server(program, folder.path());
    std::atomic<bool> done = false;
    std::atomic<int> holding = 0;
    std::jthread slow([&] { run_slow_clients(kinds.slow, server.port(), done, holding); });
    measured result;
    std::jthread phones([&] {
        if (kinds.publishing_addresses > 0)
            result.published = publish_from_phones(server.port(), kinds.publishing_addresses,
                                                   kinds.publish_rounds, large_pack);
    });
    // Let the slow clients take their places first.
    std::this_thread::sleep_for(2s);

    const auto end = clock_type::now() + longest_case;
    for (int count = 0; count < requests && clock_type::now() < end; ++count) {
        const auto wait = one_request(server.port());
        wait ? result.waits.push_back(milliseconds(*wait)) : void(++result.unanswered);
        result.holding.push_back(holding);
        std::this_thread::sleep_for(20ms);
    }
    phones.join();
    result.peak_mebibytes = server.peak_mebibytes();
    done = true;
    slow.join();
    std::ranges::sort(result.waits);
    return result;
}

// A server folder that holds one public game, whose archive is a little larger than `game_size`; its number.
std::string prepare(const std::string& program, const std::filesystem::path& folder) {
    const server_process server(program, folder);
    const test_client developer(connect_to(listen_address{"127.0.0.1", server.port()}), "Slow");
    // Bytes that do not compress, so that the archive keeps the size of the pack, in files of 4 MiB.
    const std::string content = noise(game_size, 1);
    std::vector<pack_entry> files;
    const std::vector<std::string> names{"a.dat", "b.dat", "c.dat", "d.dat"};
    for (std::size_t part = 0; part < names.size(); ++part) {
        files.push_back({plain_file_name::from(names[part]).value(),
                         std::string_view(content).substr(part * game_size / 4, game_size / 4)});
    }
    const test_game game{.pack = encode_pack(files).value()};
    if (!developer.publish_from_phone(game)) throw std::runtime_error("cannot publish the game");
    return developer.list().at(0).gam_id;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::string own =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("brackwind-server");
    std::vector<std::pair<std::string, std::string>> programs{{"this build", own}};
    if (argc == 3 && std::string_view(argv[1]) == "--against")
        programs.emplace_back("against", std::filesystem::absolute(argv[2]));
    else if (argc != 1)
        throw std::runtime_error("usage: brackwind-slow-clients [--against SERVER]");

    const scratch_folder prepared;
    const std::string game = prepare(own, prepared.path());
    const slow_kind trickled_heads{.clients = 256,
                                   .opening = "POST /brackwind/check_version.txt HTTP/1.1\r\nX-Filler: ",
                                   .byte_by_byte = true};
    // Each sends the first 256 KiB of its body at once and trickles the rest, which would take over an hour.
    const slow_kind slow_bodies{
        .clients = 64,
        .opening = "POST /brackwind/upload_project.php HTTP/1.1\r\nContent-Length: 67108864\r\n\r\n" +
                   std::string(std::size_t{256} << 10, 'x')};
    const slow_kind slow_readers{.clients = 64,
                                 .opening = "GET /brackwind/gamesdata/_w" + game + ".zip HTTP/1.1\r\n\r\n",
                                 .reads = true};
    const std::vector<std::pair<const char*, load>> cases{
        {"256 trickled heads", {{trickled_heads}}},
        {"64 slow bodies of 64 MiB", {{slow_bodies}}},
        {"64 slow readers of a 16 MiB game", {{slow_readers}}},
        {"64 slow bodies, 64 slow readers", {{slow_bodies, slow_readers}}},
        // Each of 16 phones publishes a game of 64 MiB three times.
        {"16 phones publish 48 of 64 MiB", {.publishing_addresses = 4, .publish_rounds = 3}},
    };
    const std::string large_pack = pack_filling(largest_pack);

    std::printf("%-34s %-11s %8s %12s %8s %8s %12s %9s %9s\n", "slow clients", "server", "answered",
                "not in 2 s", "p50 ms", "p99 ms", "slow holding", "peak MiB", "published");
    bool met = true;
    for (const auto& [name, kinds] : cases) {
        int slow_clients = 0;
        for (const slow_kind& kind : kinds.slow) slow_clients += kind.clients;
        for (const auto& [label, program] : programs) {
            const measured result = measure(program, prepared.path(), kinds, large_pack);
            const std::string held =
                std::to_string(result.median_holding()) + " of " + std::to_string(slow_clients);
            // The dash for no answer takes three bytes and one column.
            const std::string p50 = shown(result.at(0.5));
            const std::string p99 = shown(result.at(0.99));
            std::printf("%-34s %-11s %8zu %12d %*s %*s %12s %9.0f %9s\n", name, label.c_str(),
                        result.waits.size(), result.unanswered,
                        p50.size() > 2 && !std::isdigit(p50[0]) ? 10 : 8, p50.c_str(),
                        p99.size() > 2 && !std::isdigit(p99[0]) ? 10 : 8, p99.c_str(), held.c_str(),
                        result.peak_mebibytes,
                        kinds.publishing_addresses > 0 ? std::to_string(result.published).c_str() : "\u2013");
            std::fflush(stdout);
            if (program == own) met = met && result.meets_goal();
        }
    }
    return met ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& fault) {
    std::fprintf(stderr, "brackwind-slow-clients: %s\n", fault.what());
    return EXIT_FAILURE;
}
