// Plain HTTP that never blocks a frame. Answers arrive from `poll`, and only while whoever asked is still
// there.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/lifetime.h"
#include "platform/files/files.h"

namespace brackwind {

struct http_limits {
    long connect_seconds = 10;
    long stall_seconds = 15;  // without a byte moving
    std::size_t answer_bytes = std::size_t{4} << 20;
    std::size_t download_bytes = std::size_t{80} << 20;
};

enum class download_result { done, no_answer, not_saved };

class http_client {
public:
    using request_id = int;
    // Nothing when there was no answer: no connection, a time-out, too long a text, or a status of 400 or
    // above.
    using answer_handler = std::function<void(const std::optional<std::string>&)>;
    using download_handler = std::function<void(download_result)>;

    explicit http_client(http_limits limits = {});
    ~http_client();

    // The request goes out even when its asker ends first.
    request_id post(const std::string& address, std::string body, lifetime asker = {},
                    answer_handler on_answer = {});
    // These are given up when their asker ends. The file appears under its name only when whole.
    request_id get(const std::string& address, lifetime asker, answer_handler on_answer);
    request_id download(const std::string& address, const path& file, lifetime asker,
                        download_handler on_end);
    void cancel(request_id id);

    void poll();
    bool busy() const;

private:
    struct transfers;
    std::unique_ptr<transfers> transfers_;
};

}  // namespace brackwind
