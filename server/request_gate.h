// Where connections come in and answers go out. One thread takes every connection and gathers each request's
// head, and a body of announced length, before a worker sees it; a worker only makes the answer, which the
// same thread then sends at the client's pace. So clients that are slow or silent, whether they send or
// read, hold only their own sockets, and every worker stays free for requests that have arrived. Each
// address may hold only so many connections, and only so many workers at once: its further requests wait in
// the gate, whole, until one of its own is answered, so that slow bodies from one address leave workers for
// the others.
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
#include <vector>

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
    // The answers that are made and on their way, all together. An answer that finds no room is let go
    // the moment that it is made, and its request answered 503, so that slow readers cost no more memory
    // than this, and no worker.
    std::size_t answer_room = std::size_t{256} << 20;
    // Answers larger than this leave the last part of the room to the smaller, so that texts and lists
    // still go out while slow readers hold the room with large ones.
    std::size_t small_answer = std::size_t{1} << 20;
    std::size_t kept_for_small_answers = std::size_t{16} << 20;
};

class request_gate {
public:
    // How many bytes of body a request to the target may bring.
    using body_allowance = std::function<std::size_t(std::string_view target)>;
    // Answers a request on a worker. The stream reads the gathered bytes first.
    using handler = std::function<void(client_stream& connection)>;
    // How many bytes the answer to a request will hold, where that is known before it is made; else 0. Room
    // is kept for it while it is made, and a request whose answer would find none is refused at once. It is
    // asked on a worker.
    using answer_estimate = std::function<std::size_t(std::string_view method, std::string_view target)>;

    request_gate(listening_socket listening, body_allowance allowance, handler serve, gate_limits limits = {},
                 answer_estimate estimate = {});
    // Takes no more connections, drops those still arriving, and lets the workers finish.
    ~request_gate();

    request_gate(const request_gate&) = delete;
    request_gate& operator=(const request_gate&) = delete;

    // The most bytes that one connection has had gathered for it so far.
    std::size_t most_gathered() const { return most_gathered_; }
    // The most bytes that answers being made or on their way have held together so far.
    std::size_t most_held() const { return most_held_; }

private:
    struct arrival;
    struct departure;

    void take_connections();
    void accept_all(std::map<int, arrival>& arriving);
    // Whether it is still arriving.
    bool read_from(arrival& coming);
    // Gives requests that are whole to workers, in the order that they came, as their addresses may.
    void hand_on_waiting();
    void hand_on(arrival coming);
    void done_working(const std::string& address);
    // Takes the answers that workers have made and sends what the sockets take at once.
    void take_answers(std::map<int, departure>& departing, std::map<int, arrival>& arriving);
    // Takes room for an answer of that size, if it finds any. Any thread may call it.
    bool try_hold(std::size_t answer);
    // Sends what the socket takes; an answer sent whole leaves its connection parting, among the arriving.
    void send_to(departure& going, std::map<int, arrival>& arriving);
    void drop(departure& going);
    void release(departure& going);
    void wake();
    void refuse(arrival& coming, std::string_view status);
    // Ends the answer and waits a moment for the client to close, reading what it still sends.
    void part(arrival& coming);
    void leave(const std::string& address);

    body_allowance allowance_;
    handler serve_;
    answer_estimate estimate_;
    gate_limits limits_;
    listening_socket listening_;
    int wake_ = -1;
    std::atomic<bool> stopping_ = false;
    std::atomic<std::size_t> most_gathered_ = 0;
    std::list<arrival> waiting_;         // whole, for a worker; only the gate's thread touches it
    std::atomic<std::size_t> held_ = 0;  // by the answers that are made or on their way
    std::atomic<std::size_t> most_held_ = 0;
    std::mutex answered_mutex_;
    std::vector<departure> answered_;  // made by workers, for the gate's thread to send
    std::mutex counts_mutex_;
    std::map<std::string, std::size_t> per_address_;
    std::map<std::string, std::size_t> working_for_;
    std::size_t connections_ = 0;
    std::unique_ptr<httplib::ThreadPool> workers_;
    std::thread thread_;
};

}  // namespace brackwind::game_server
