// The game server's answers, with no socket in sight.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/storage/wire/endpoints.h"
#include "core/storage/wire/pack_upload.h"
#include "core/storage/wire/request_fields.h"
#include "server/folder_claim.h"
#include "server/game_database.h"
#include "server/game_shelf.h"
#include "server/pending_uploads.h"

namespace brackwind::game_server {

// Any thread may call it. A `target` is the request's path and query as they were sent.
class game_service {
public:
    // Throws, with one line for the user, when the folder or its database cannot be used.
    explicit game_service(const path& folder);

    // Room for the largest icon, which grows more than fivefold as dashed text in Base64.
    static constexpr std::size_t largest_field_body = 8 * largest_icon;
    static constexpr std::size_t largest_upload_body = longest_upload_name + 1 + largest_pack;

    // The most bytes that a POST to the target may carry; nothing when the target takes no POST.
    static std::optional<std::size_t> largest_body(std::string_view target);

    // Thrown by `post` when the server has no room to answer the request now, which may be sent again.
    using busy = pending_uploads::busy;

    // Each gives nothing when there is no such target. The body is taken, so that a pack can keep its bytes.
    std::optional<std::string> post(std::string_view target, std::string body);
    std::optional<std::string> get(std::string_view target);
    // The game's archive that `get` would answer, open for reading; nothing for any other target.
    std::optional<archive_reader> open_archive(std::string_view target) const;
    // The size of the game's archive that `get` would answer now, without reading it; nothing for any
    // other target.
    std::optional<std::size_t> archive_size(std::string_view target) const;

private:
    std::string answer(const endpoint_match& request, std::string& body);

    std::string register_device(const request_fields& fields);
    bool set_state(const request_fields& fields);
    bool clean_up(const request_fields& fields);
    bool take_details(const request_fields& fields);
    bool take_part(const request_fields& fields);
    bool take_whole_pack(std::string& body);
    bool finalize(const request_fields& fields);
    bool finalize_whole_pack(const request_fields& fields);
    std::string list_public_games(const request_fields& fields) const;
    bool rate(const request_fields& fields);

    std::int64_t developer_of(const request_fields& fields) const;
    game_key game_of(const request_fields& fields) const;

    path folder_;
    folder_claim claim_;
    game_database database_;
    game_shelf shelf_;
    pending_uploads uploads_;
};

}  // namespace brackwind::game_server
