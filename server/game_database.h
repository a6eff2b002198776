// The server's database: developers, their games, and what players think of them.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/wire/list_answers.h"
#include "platform/files/files.h"

namespace SQLite {
class Database;
}

namespace brackwind::game_server {

// A game as its developer names it.
struct game_key {
    std::int64_t developer = 0;
    std::string filename;

    friend bool operator==(const game_key&, const game_key&) = default;
};

// What a developer says about one version of a game.
struct game_details {
    std::string name;
    std::string genre;
    std::string md5;
    std::int64_t min_version = 0;
    std::string icon;  // the file's bytes; empty when there is none
};

struct game_filter {
    bool featured = false;
    bool sandbox = false;
    std::string search;
};

// Any thread may call it, and each call is one transaction that is on the disk when it returns. A call that
// gives a bool tells whether there was such a game. Developer ids and rating ids are stored only as hashes.
// Faults of the database are thrown.
class game_database {
public:
    explicit game_database(const path& file);
    ~game_database();

    void add_developer(std::string_view uid, const std::string& name);
    std::optional<std::int64_t> find_developer(std::string_view uid) const;
    void rename_developer(std::int64_t developer, const std::string& name);

    // The game's number, which a new game gets here. Nothing lists or serves a game before its first release.
    std::int64_t reserve_game(const game_key& game);
    // `archive` names the file that is served for the game from now on.
    bool release(std::int64_t game, const game_details& details, const std::string& archive);
    bool set_public(const game_key& game, bool is_public);
    bool remove(const game_key& game);
    bool count_download(std::int64_t game);
    bool rate(std::int64_t game, std::string_view rating_id, std::int64_t stars);

    std::vector<listed_game> games_of(std::int64_t developer) const;
    std::vector<listed_game> public_games(const game_filter& filter, std::int64_t limit,
                                          std::int64_t offset) const;
    std::int64_t count_public_games(const game_filter& filter) const;

    std::optional<std::string> icon_of(std::int64_t game) const;
    std::optional<std::string> archive_of(const game_key& game) const;
    std::optional<std::string> public_archive_of(std::int64_t game) const;
    bool uses_archive(const std::string& archive) const;

private:
    class query;

    mutable std::mutex mutex_;
    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace brackwind::game_server
