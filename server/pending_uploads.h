// Games on their way in. They live in memory until they are finalized, so a restart forgets them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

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
    std::size_t pack_bytes = std::size_t{512} << 20;  // of all uploads together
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

private:
    void keep_within_limits();

    upload_limits limits_;
    std::mutex mutex_;
    std::list<pending_upload> uploads_;  // the one last heard from comes first
};

}  // namespace brackwind::game_server
