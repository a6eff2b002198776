// brackwind-server: the game server as a program.

#include <malloc.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "server/running_server.h"

namespace {

using namespace brackwind::game_server;

void serve_until_stopped(const std::string& folder, const listen_address& address) {
    // Blocked before any thread starts, so that they reach nobody but the wait below.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    const running_server server(folder, address);
    std::printf("listening on %s\n", server.address().text().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stop_signals, &received);
    // A second signal does not wait for a slow request to finish.
    pthread_sigmask(SIG_UNBLOCK, &stop_signals, nullptr);
}

}  // namespace

int main(int argc, char** argv) try {
    // Bodies, archives and answers of a MiB or more are each mapped on their own and given back the moment
    // they are let go, so that what the process holds follows the rooms that the gate keeps them in. Left to
    // itself, the allocator raises this threshold after the first large block is freed and keeps the later
    // ones in its pools, each worker's apart, where freed memory stays with the process.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    std::string folder = ".";
    std::string listen = "127.0.0.1:8470";

    CLI::App command_line("Keeps the games that Brackwind's users publish, and serves them over plain HTTP.",
                          "brackwind-server");
    command_line.set_version_flag("--version", "brackwind-server " BRACKWIND_VERSION);
    command_line.add_option("--dir", folder, "Where the database, gamesdata/ and videos.json are kept")
        ->type_name("FOLDER")
        ->capture_default_str();
    command_line.add_option("--listen", listen, "The address to listen on; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str()
        ->check([](const std::string& text) { return listen_address::parse(text) ? "" : "not HOST:PORT"; });
    CLI11_PARSE(command_line, argc, argv);

    serve_until_stopped(folder, listen_address::parse(listen).value());
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    std::fprintf(stderr, "brackwind-server: %s\n", fault.what());
    return EXIT_FAILURE;
}
