// A connection whose request head has already been read, as the HTTP library reads and writes it. The rest of
// the body must come at no less than a minimum rate, so that a client that trickles bytes holds a worker for
// a bounded time; a body that falls behind is answered `408` here, whatever the library then makes of the
// broken read. The answer is only written down: the gate sends it once the worker is done, so that a client
// that reads slowly holds no worker at all.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace brackwind::game_server {

struct pace {
    std::chrono::milliseconds grace{4000};
    std::size_t bytes_a_second = std::size_t{16} << 10;

    // When a transfer that began at `since` and has moved `moved` bytes must have moved the next.
    std::chrono::steady_clock::time_point deadline(std::chrono::steady_clock::time_point since,
                                                   std::size_t moved) const;
};

class client_stream : public httplib::Stream {
public:
    // Reads `gathered` first, which holds `body_received` bytes of a body whose pace is counted from
    // `body_since`. Does not own the socket.
    client_stream(int socket, std::string gathered, pace limit,
                  std::chrono::steady_clock::time_point body_since = std::chrono::steady_clock::now(),
                  std::size_t body_received = 0);

    ssize_t read(char* bytes, std::size_t length) override;
    // Keeps the bytes for `take_answer`.
    ssize_t write(const char* bytes, std::size_t length) override;
    bool is_readable() const override;
    bool is_writable() const override { return true; }
    socket_t socket() const override { return socket_; }
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;

    // What has been written and not yet sent; nothing once the connection has been cut.
    std::optional<std::string> take_answer();

private:
    // Whether the socket is ready for `events` before the deadline.
    bool await(short events, std::chrono::steady_clock::time_point deadline) const;
    // Sends at once, at the pace, what was written before a read: an interim answer such as 100 Continue,
    // which the client awaits before it sends the body.
    bool send_written();

    int socket_;
    std::string gathered_;
    std::size_t gathered_read_ = 0;
    pace limit_;
    std::chrono::steady_clock::time_point body_since_;
    std::size_t received_;
    std::string written_;
    // An interim answer's pace is counted from its first byte, however long the body took.
    std::chrono::steady_clock::time_point answer_since_;
    std::size_t sent_ = 0;
    bool cut_ = false;
};

}  // namespace brackwind::game_server
