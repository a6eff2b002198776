// Where connections come in. One thread takes them all and gathers each request's head, and a body of
// announced length, before a worker sees it, so that clients that are slow or silent hold only their own
// sockets and every worker stays free for requests that have arrived. Each address may hold only so many
// connections, and only so many workers at once: its further requests wait in the gate, whole, until one of
// its own is answered, so that slow bodies or slow readers from one address leave workers for the others.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "server/client_stream.h"
#include "server/listen_address.h"

namespace brackwind::game_server {

// A socket that listens from the moment that it is made, on the port that it then writes into the address.
// Throws, with one line for the user, when the address cannot be used.
class listening_socket {
public:
    explicit listening_socket(listen_address& address);
    listening_socket(listening_socket&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    listening_socket& operator=(listening_socket&&) = delete;
    ~listening_socket();

    int get() const { return socket_; }

private:
    int socket_;
};

struct gate_limits {
    std::size_t workers = 16;
    std::size_t largest_head = std::size_t{32} << 10;
    // The whole head must have come by then, whatever pace its bytes keep.
    std::chrono::milliseconds head_time{4000};
    pace body_pace;
    // Beyond this much, the rest of a body is read by its worker, at the same pace, so that bodies held in
    // memory stay bounded however many connections are arriving.
    std::size_t largest_gathered_body = std::size_t{256} << 10;
    std::size_t connections_per_address = 64;
    std::size_t connections = 768;
    std::size_t workers_per_address = 4;
};

class request_gate {
public:
    // How many bytes of body a request to the target may bring.
    using body_allowance = std::function<std::size_t(std::string_view target)>;
    // Answers a request on a worker. The stream reads the gathered bytes first.
    using handler = std::function<void(client_stream& connection)>;

    request_gate(listening_socket listening, body_allowance allowance, handler serve,
                 gate_limits limits = {});
    // Takes no more connections, drops those still arriving, and lets the workers finish.
    ~request_gate();

    request_gate(const request_gate&) = delete;
    request_gate& operator=(const request_gate&) = delete;

    // The most bytes that one connection has had gathered for it so far.
    std::size_t most_gathered() const { return most_gathered_; }

private:
    struct arrival;

    void take_connections();
    void accept_all(std::map<int, arrival>& arriving);
    // Whether it is still arriving.
    bool read_from(arrival& coming);
    // Gives requests that are whole to workers, in the order that they came, as their addresses may.
    void hand_on_waiting();
    void hand_on(arrival coming);
    void wake();
    void refuse(arrival& coming, std::string_view status);
    void leave(const std::string& address);

    body_allowance allowance_;
    handler serve_;
    gate_limits limits_;
    listening_socket listening_;
    int wake_ = -1;
    std::atomic<bool> stopping_ = false;
    std::atomic<std::size_t> most_gathered_ = 0;
    std::list<arrival> waiting_;  // whole, for a worker; only the gate's thread touches it
    std::mutex counts_mutex_;
    std::map<std::string, std::size_t> per_address_;
    std::map<std::string, std::size_t> working_for_;
    std::size_t connections_ = 0;
    std::unique_ptr<httplib::ThreadPool> workers_;
    std::thread thread_;
};

}  // namespace brackwind::game_server
