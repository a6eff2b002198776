// Where connections come in and answers go out. One thread takes every connection and gathers each request's
// head and its whole body, of announced length, before a worker sees it; a worker only makes the answer,
// which the same thread then sends at the client's pace. So clients that are slow or silent, whether they
// send or read, hold only their own sockets, and every worker stays free for requests that have arrived.
// Bodies gathered and answers made are each kept within a room of their own, so that memory stays bounded
// however many connections come. Each address may hold only so many connections, and only so many workers at
// once: its further requests wait in the gate, whole, until one of its own is answered.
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
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/storage/wire/transfer_pace.h"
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

// Memory shared by many requests: what does not fit is refused. Those larger than `small` leave the last
// `kept_for_small` to the others, so that small requests still go through while large ones fill the room.
struct room_limits {
    std::size_t size = 0;
    std::size_t small = 0;
    std::size_t kept_for_small = 0;
};

struct gate_limits {
    std::size_t workers = 16;
    std::size_t largest_head = std::size_t{32} << 10;
    // The whole head must have come by then, whatever pace its bytes keep.
    std::chrono::milliseconds head_time{4000};
    // A body must keep it from the end of its head, else `408`, and an answer from the moment that it was
    // made, else its connection is dropped. It is the pace that the app waits for, so that the server never
    // cuts a link that the app still waits on.
    transfer_pace body_pace = protocol_pace;
    std::size_t connections_per_address = 64;
    std::size_t connections = 768;
    std::size_t workers_per_address = 4;
    // The bodies that are being gathered, are waiting or are being answered, all together, as long as their
    // Content-Length announces. A request whose body finds no room is answered 503 before any of it is read.
    room_limits bodies{.size = std::size_t{256} << 20,
                       .small = std::size_t{1} << 20,
                       .kept_for_small = std::size_t{16} << 20};
    // Of that room, what one address may hold, so that a few connections cannot take it all.
    std::size_t body_share_per_address = std::size_t{64} << 20;
    // The answers that are made and on their way, all together. An answer that finds no room is let go
    // the moment that it is made, and its request answered 503, so that slow readers cost no more memory
    // than this, and no worker.
    room_limits answers{.size = std::size_t{256} << 20,
                        .small = std::size_t{1} << 20,
                        .kept_for_small = std::size_t{16} << 20};
    // Of that room, what one address may hold, so that a few clients that read nothing cannot take it all.
    std::size_t answer_share_per_address = std::size_t{64} << 20;
};

// Bytes taken from a room, which any thread may take and give back.
class shared_room {
public:
    explicit shared_room(room_limits limits) : limits_(limits) {}

    // Whether it found room for that many bytes, which it then holds.
    bool try_hold(std::size_t bytes);
    void release(std::size_t bytes) { held_ -= bytes; }
    // The most bytes held together so far.
    std::size_t most_held() const { return most_held_; }

private:
    room_limits limits_;
    std::atomic<std::size_t> held_ = 0;
    std::atomic<std::size_t> most_held_ = 0;
};

class request_gate {
public:
    // How many bytes of body a request may bring; nothing when it takes none, and its body is left unread.
    // A request that takes a body must announce its length: `411` answers one sent in chunks, and `413` one
    // that announces more than this.
    using body_allowance =
        std::function<std::optional<std::size_t>(std::string_view method, std::string_view target)>;
    // Answers a request on a worker. The stream reads the gathered bytes, and nothing after them.
    using handler = std::function<void(client_stream& connection)>;
    // How many bytes the answer to a request will hold, where that is known before it is made; else 0. Room
    // is kept for it while it is made, which the handler must write down as it makes it, never holding a
    // copy of its own; a request whose answer would find none is refused at once. It is asked on a worker.
    using answer_estimate = std::function<std::size_t(std::string_view method, std::string_view target)>;

    request_gate(listening_socket listening, body_allowance allowance, handler serve, gate_limits limits = {},
                 answer_estimate estimate = {});
    // Takes no more connections, drops those still arriving, and lets the workers finish.
    ~request_gate();

    request_gate(const request_gate&) = delete;
    request_gate& operator=(const request_gate&) = delete;

    // The most bytes that bodies have held together so far.
    std::size_t most_held_by_bodies() const { return bodies_.most_held(); }
    // The most bytes that answers being made or on their way have held together so far.
    std::size_t most_held_by_answers() const { return answers_.most_held(); }

private:
    struct arrival;
    struct departure;

    void take_connections();
    void accept_all(std::map<int, arrival>& arriving);
    // Whether it is still arriving.
    bool read_from(arrival& coming);
    // Once the head is whole: how much body to gather, or a refusal. False if it was refused.
    bool begin_body(arrival& coming, std::size_t head_size);
    // Gives requests that are whole to workers, in the order that they came, as their addresses may.
    void hand_on_waiting();
    void hand_on(arrival coming);
    void done_working(const std::string& address, std::size_t body_held);
    // Takes room for a body from the address's share and from the room, if both have it.
    bool try_hold_body(const std::string& address, std::size_t bytes);
    // With `counts_mutex_` held.
    void release_body(const std::string& address, std::size_t bytes);
    // The same for an answer.
    bool try_hold_answer(const std::string& address, std::size_t bytes);
    // Takes the answers that workers have made and sends what the sockets take at once.
    void take_answers(std::map<int, departure>& departing, std::map<int, arrival>& arriving);
    // Sends what the socket takes; an answer sent whole leaves its connection parting, among the arriving.
    void send_to(departure& going, std::map<int, arrival>& arriving);
    void drop(departure& going);
    void release(departure& going);
    void wake();
    void refuse(arrival& coming, std::string_view status);
    // Ends the answer and waits a moment for the client to close, reading what it still sends.
    void part(arrival& coming);
    // Gives back the room that its body holds.
    void let_go(arrival& coming);
    void leave(const std::string& address);

    body_allowance allowance_;
    handler serve_;
    answer_estimate estimate_;
    gate_limits limits_;
    listening_socket listening_;
    int wake_ = -1;
    std::atomic<bool> stopping_ = false;
    std::list<arrival> waiting_;  // whole, for a worker; only the gate's thread touches it
    shared_room bodies_;
    shared_room answers_;
    std::mutex answered_mutex_;
    std::vector<departure> answered_;  // made by workers, for the gate's thread to send
    std::mutex counts_mutex_;
    std::map<std::string, std::size_t> per_address_;
    std::map<std::string, std::size_t> working_for_;
    std::map<std::string, std::size_t> bodies_for_;   // bytes of the bodies' room
    std::map<std::string, std::size_t> answers_for_;  // bytes of the answers' room
    std::size_t connections_ = 0;
    // When accepting ran out of descriptors, not before then or until a connection closes; only the gate's
    // thread touches it.
    std::chrono::steady_clock::time_point accept_again_;
    std::unique_ptr<httplib::ThreadPool> workers_;
    std::thread thread_;
};

}  // namespace brackwind::game_server
