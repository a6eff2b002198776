// A connection whose request the gate has already gathered, head and body, as the HTTP library reads and
// writes it. Nothing is read from the socket: a worker that makes the answer never waits on the client. The
// answer is only written down: the gate sends it once the worker is done, so that a client that reads slowly
// holds no worker at all.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/storage/wire/transfer_pace.h"

namespace brackwind::game_server {

// When a body or an answer of `size` bytes, begun at `since`, whose last byte moved at `moved`, is cut: once
// it has taken longer in all than the pace gives a transfer of its size, or gone a stall without a byte, so
// that bytes sent early buy no idle time afterwards.
std::chrono::steady_clock::time_point cut_at(const transfer_pace& pace,
                                             std::chrono::steady_clock::time_point since, std::size_t size,
                                             std::chrono::steady_clock::time_point moved);

// Bytes in blocks, each of which is let go once it has been read, so that a large body read into the
// library's own copy is not held twice.
class gathered_bytes {
public:
    static constexpr std::size_t block = std::size_t{1} << 20;

    void append(std::string_view bytes);
    // Copies up to `length` bytes out, from where the last took left off; how many.
    std::size_t take(char* into, std::size_t length);
    // What has not been taken yet, all told.
    std::size_t size() const { return size_; }

private:
    std::deque<std::string> blocks_;
    std::size_t taken_ = 0;  // of the first block
    std::size_t size_ = 0;
};

class client_stream : public httplib::Stream {
public:
    // Does not own the socket. Room for an answer of the expected size is made at once, so that a large one
    // is never copied as it grows.
    client_stream(int socket, gathered_bytes request, std::size_t expected_answer = 0)
        : socket_(socket), request_(std::move(request)) {
        written_.reserve(expected_answer);
    }

    // The gathered bytes; then nothing, as if the client had gone quiet.
    ssize_t read(char* bytes, std::size_t length) override;
    // Keeps the bytes for `take_answer`.
    ssize_t write(const char* bytes, std::size_t length) override;
    bool is_readable() const override { return request_.size() > 0; }
    bool is_writable() const override { return true; }
    socket_t socket() const override { return socket_; }
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;

    // What has been written.
    std::string take_answer() { return std::move(written_); }

private:
    int socket_;
    gathered_bytes request_;
    std::string written_;
};

}  // namespace brackwind::game_server
