// The folder of game archives, kept in step with the database.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "server/game_database.h"

namespace brackwind::game_server {

// A game's number as it appears in file names.
plain_file_name game_id(std::int64_t game);

// Every version gets a file of a new name, which is on the disk before the database names it. So the
// database's one commit is what replaces a version, and a kill at any moment leaves at worst a file that
// nothing names, which the next start deletes. Any thread may call it.
class game_shelf {
public:
    static constexpr std::string_view folder_name = "gamesdata";

    game_shelf(const path& server_folder, game_database& games);

    // False, and nothing changes, unless the pack is well formed and has the MD5 of the details.
    bool publish(const game_key& game, const game_details& details, std::string_view pack);
    bool remove(const game_key& game);
    // An archive or an icon by the name under which the app asks for it.
    std::optional<std::string> fetch(std::string_view name) const;
    // The size of a public game's archive by that name, without reading it.
    std::optional<std::size_t> archive_size(std::string_view name) const;

private:
    void delete_leftovers();
    void discard(const std::optional<std::string>& archive);

    path folder_;
    game_database& database_;
    // Keeps an archive from being deleted between the database naming it and its being read.
    mutable std::shared_mutex archives_mutex_;
};

}  // namespace brackwind::game_server
