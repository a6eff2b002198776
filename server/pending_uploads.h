// Games on their way in. They live in memory until they are finalized, so a restart forgets them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "server/game_database.h"

namespace brackwind::game_server {

struct upload_key {
    // A phone's pack arrives under its project's UID, and meets its game only when it is finalized.
    enum class named_by { filename, project_uid };

    std::int64_t developer = 0;
    named_by kind = named_by::filename;
    std::string name;

    friend bool operator==(const upload_key&, const upload_key&) = default;
};

struct pending_upload {
    upload_key key;
    game_details details;
    std::string pack;
    std::int64_t parts = 0;
};

struct upload_limits {
    std::size_t uploads = 256;
    // Of all uploads together, and of those being finalized, each of which holds its pack and, while its
    // archive is made, two more of its size.
    std::size_t pack_bytes = std::size_t{512} << 20;
};

class pending_uploads;

// An upload taken to be finalized: what finalizing it holds counts against the limit until this is let go.
class finalizing_upload {
public:
    finalizing_upload(finalizing_upload&& other) noexcept
        : upload(std::move(other.upload)), from_(std::exchange(other.from_, nullptr)), held_(other.held_) {}
    finalizing_upload& operator=(finalizing_upload&&) = delete;
    ~finalizing_upload();

    pending_upload upload;

private:
    friend class pending_uploads;
    finalizing_upload(pending_upload taken, pending_uploads& from, std::size_t held)
        : upload(std::move(taken)), from_(&from), held_(held) {}

    pending_uploads* from_;
    std::size_t held_;
};

// Past the limits, the uploads that have been silent longest are dropped. Any thread may call it.
class pending_uploads {
public:
    explicit pending_uploads(upload_limits limits = {}) : limits_(limits) {}

    // Replaces an upload of the same key.
    void begin(pending_upload upload);
    // False unless the upload has begun, this is its next part, and the pack stays within its limit.
    bool add_part(const upload_key& key, std::int64_t index, std::string_view bytes);
    std::optional<pending_upload> take(const upload_key& key);
    // Nothing when there is no such upload; `busy` when finalizing it now would pass the limit, and the
    // upload stays as it was, to be finalized once others are done. Uploads silent longest give way to it.
    struct busy {};
    std::optional<finalizing_upload> take_to_finalize(const upload_key& key);

    // What finalizing a pack of that size holds at its peak.
    static constexpr std::size_t finalizing_cost(std::size_t pack_size) { return 3 * pack_size; }

private:
    friend class finalizing_upload;
    void keep_within_limits();
    void finished(std::size_t held);

    upload_limits limits_;
    std::mutex mutex_;
    std::list<pending_upload> uploads_;  // the one last heard from comes first
    std::size_t finalizing_ = 0;         // bytes held by uploads being finalized
};

}  // namespace brackwind::game_server
