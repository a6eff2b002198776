// Plain HTTP that never blocks a frame. Answers arrive from `poll`, and only while whoever asked is still
// there.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/lifetime.h"

namespace brackwind {

struct http_limits {
    // Longer than the shortest wait of a screen, which has a message of its own for a host out of reach.
    long connect_seconds = 15;
    // Without a byte moving; the protocol's pace, which the server keeps to, holds the same figure.
    long stall_seconds = 15;
    std::size_t answer_bytes = std::size_t{4} << 20;
};

class http_client {
public:
    using request_id = int;
    // Nothing when there was no answer: no connection, a time-out, too long a text, or a status of 400 or
    // above.
    using answer_handler = std::function<void(const std::optional<std::string>&)>;

    explicit http_client(http_limits limits = {});
    ~http_client();

    // The request goes out even when its asker ends first.
    request_id post(const std::string& address, std::string body, lifetime asker = {},
                    answer_handler on_answer = {});
    // Given up when its asker ends.
    request_id get(const std::string& address, std::size_t size_limit, lifetime asker,
                   answer_handler on_answer);
    void cancel(request_id id);

    void poll();
    bool busy() const;
    // Blocks until a request in flight has bytes to move, or `longest` has passed. For tests and tools that
    // let frames run only as fast as answers come, so that what they see does not hang on the machine's load.
    void await_traffic(std::chrono::milliseconds longest) const;

private:
    struct transfers;
    std::unique_ptr<transfers> transfers_;
};

}  // namespace brackwind
