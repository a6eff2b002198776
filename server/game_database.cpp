/*
 * Keeps developers, games, releases and ratings in one SQLite file. Each call builds one or two
 * short-lived query objects, which lock the mutex, prepare a statement, bind its values in order
 * and let go of the lock when their expression ends. A game begins as a row in games, and only a
 * row in releases brings it into the listing view, through which games are listed and their
 * archives found. Ratings and releases hang on the game's row and go with it.
 */
#include "server/game_database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "core/storage/wire/game_file_names.h"
#include "platform/base/text.h"
#include "platform/codecs/digest.h"
#include "server/game_shelf.h"

namespace brackwind::game_server {
namespace {

// AUTOINCREMENT never gives a deleted game's number to another: devices still hold games by that number.
constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    CREATE TABLE IF NOT EXISTS developers (
        id INTEGER PRIMARY KEY,
        uid_hash TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS games (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        developer INTEGER NOT NULL REFERENCES developers,
        filename TEXT NOT NULL,
        public INTEGER NOT NULL DEFAULT 1,
        downloads INTEGER NOT NULL DEFAULT 0,
        date TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
        UNIQUE (developer, filename));
    CREATE TABLE IF NOT EXISTS releases (
        game INTEGER PRIMARY KEY REFERENCES games ON DELETE CASCADE,
        name TEXT NOT NULL,
        genre TEXT NOT NULL,
        md5 TEXT NOT NULL,
        min_version INTEGER NOT NULL,
        archive TEXT NOT NULL UNIQUE,
        icon BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS ratings (
        game INTEGER NOT NULL REFERENCES games ON DELETE CASCADE,
        rater_hash TEXT NOT NULL,
        stars INTEGER NOT NULL,
        PRIMARY KEY (game, rater_hash));
    CREATE TEMP VIEW listing AS
        SELECT games.*, releases.name, genre, md5, min_version, archive, length(icon) AS icon_size,
               developers.name AS developer_name,
               (SELECT avg(stars) FROM ratings WHERE ratings.game = games.id) AS rating
        FROM games JOIN releases ON releases.game = games.id JOIN developers ON developers.id = developer;
)";

// Its parameters are the members of a game_filter.
constexpr std::string_view public_listing = R"(
    FROM listing WHERE public AND (NOT ?1 OR rating >= 4) AND (NOT ?2 OR rating IS NULL)
    AND (instr(lower(name), lower(?3)) OR instr(lower(developer_name), lower(?3))) )";

// Marks bytes that are to be bound as a BLOB, not as TEXT. SQLite's length() counts the bytes of a
// blob but stops at the first zero in a text, and the icon's size is taken with it. It only refers
// to the string, which must outlive the binding.
struct blob {
    const std::string& bytes;
};

// Finds columns by name, so the row must come from a query that selects everything in the listing
// view. The icon's name is filled in only when the icon has bytes. A game without ratings has a
// NULL rating, which SQLite hands over as 0.
listed_game read_listed_game(const SQLite::Statement& row) {
    const auto text = [&](const char* column) { return row.getColumn(column).getString(); };
    const bool has_icon = row.getColumn("icon_size").getInt() > 0;
    return {
        .gam_name = text("name"),
        .gam_filename = text("filename"),
        .gam_genre = text("genre"),
        .gam_public = text("public"),
        .gam_date = text("date"),
        .gam_icon = has_icon ? game_icon_name(game_id(row.getColumn("id").getInt64())).text() : "",
        .gam_min_version = text("min_version"),
        .gam_id = text("id"),
        .gam_file_md5 = text("md5"),
        .dev_name = text("developer_name"),
        .gam_folder = std::string(game_shelf::folder_name),
        .gam_downloaded = text("downloads"),
        .gam_rating = number_text(row.getColumn("rating").getDouble()),
    };
}

}  // namespace

// One statement with its parameters bound in order. It has the database to itself while it lives.
class game_database::query {
public:
    // One argument may fill several places: a game_key takes two and a game_filter three. They are
    // bound from left to right, so the arguments must follow the order of the parameters in the
    // SQL.
    query(const game_database& owner, const std::string& sql, const auto&... parameters)
        : lock_(owner.mutex_), statement_(*owner.database_, sql) {
        (bind(parameters), ...);
    }

    void run() { statement_.exec(); }
    bool changes_a_row() { return statement_.exec() > 0; }

    // The first column of the first row, or nothing when no row matches.
    std::optional<std::int64_t> number() {
        if (!statement_.executeStep()) return std::nullopt;
        return statement_.getColumn(0).getInt64();
    }
    // Serves for blobs as well as texts: the string is made with the column's length, so zero
    // bytes inside an icon are kept.
    std::optional<std::string> text() {
        if (!statement_.executeStep()) return std::nullopt;
        return statement_.getColumn(0).getString();
    }
    std::vector<listed_game> games() {
        std::vector<listed_game> games;
        while (statement_.executeStep()) games.push_back(read_listed_game(statement_));
        return games;
    }

private:
    // Takes bools too, which are stored and compared as 0 or 1. SQLite counts parameters from 1,
    // hence the increment before use.
    void bind(std::int64_t number) { statement_.bind(++bound_, number); }
    void bind(const std::string& text) { statement_.bind(++bound_, text); }
    void bind(blob value) {
        statement_.bind(++bound_, value.bytes.data(), static_cast<int>(value.bytes.size()));
    }
    void bind(const game_key& game) {
        bind(game.developer);
        bind(game.filename);
    }
    // These become ?1, ?2 and ?3 of the public listing. With `featured` set, a game needs an
    // average of 4 or more, so ratings of 3 and 5 are enough, and an unrated game is left out.
    // With `sandbox` set only unrated games remain, so both together match nothing.
    void bind(const game_filter& filter) {
        bind(filter.featured);
        bind(filter.sandbox);
        bind(filter.search);
    }

    // Declared before the statement, so that it is locked before the statement is prepared and
    // released after that is finalized. The mutex is not recursive: a thread that still holds one
    // query must not make another.
    std::scoped_lock<std::mutex> lock_;
    SQLite::Statement statement_;
    int bound_ = 0;
};

// The schema runs at each start. Existing tables are kept, while the temporary view and the
// foreign key setting belong to the connection and have to be made anew.
game_database::game_database(const path& file) {
    constexpr int wait_for_other_programs_ms = 5000;
    database_ = std::make_unique<SQLite::Database>(
        file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, wait_for_other_programs_ms);
    database_->exec(schema);
}

// Defined here because the header only declares SQLite::Database, and the unique_ptr needs the
// complete type to delete it.
game_database::~game_database() = default;

// The hash is unique in the table, so adding the same id twice throws.
void game_database::add_developer(std::string_view uid, const std::string& name) {
    query(*this, "INSERT INTO developers (uid_hash, name) VALUES (?, ?)", sha256_hex(uid), name).run();
}

std::optional<std::int64_t> game_database::find_developer(std::string_view uid) const {
    return query(*this, "SELECT id FROM developers WHERE uid_hash = ?", sha256_hex(uid)).number();
}

void game_database::rename_developer(std::int64_t developer, const std::string& name) {
    query(*this, "UPDATE developers SET name = ? WHERE id = ?", name, developer).run();
}

// Inserts a row only when this developer has no game of that name, then reads the number of the
// old or the new row. A game published again thus keeps its number, and with it its downloads and
// ratings.
std::int64_t game_database::reserve_game(const game_key& game) {
    // INSERT OR IGNORE would use up a number each time that a game is published again.
    query(*this,
          "INSERT INTO games (developer, filename) SELECT ?1, ?2 "
          "WHERE NOT EXISTS (SELECT 1 FROM games WHERE developer = ?1 AND filename = ?2)",
          game)
        .run();
    return query(*this, "SELECT id FROM games WHERE developer = ? AND filename = ?", game).number().value();
}

// Selecting from games makes this change nothing, and return false, when the game has been deleted
// since its number was reserved. An earlier release of the game is replaced whole. The archive's
// name must not be in use by another game: it is unique, and REPLACE would drop that game's
// release.
bool game_database::release(std::int64_t game, const game_details& details, const std::string& archive) {
    return query(*this, "REPLACE INTO releases SELECT id, ?, ?, ?, ?, ?, ? FROM games WHERE id = ?",
                 details.name, details.genre, details.md5, details.min_version, archive, blob{details.icon},
                 game)
        .changes_a_row();
}

// SQLite counts the rows that match, so setting the state that a game already has returns true as
// well.
bool game_database::set_public(const game_key& game, bool is_public) {
    return query(*this, "UPDATE games SET public = ? WHERE developer = ? AND filename = ?", is_public, game)
        .changes_a_row();
}

// The foreign keys take the release and the ratings along.
bool game_database::remove(const game_key& game) {
    return query(*this, "DELETE FROM games WHERE developer = ? AND filename = ?", game).changes_a_row();
}

bool game_database::count_download(std::int64_t game) {
    return query(*this, "UPDATE games SET downloads = downloads + 1 WHERE id = ?", game).changes_a_row();
}

// Selecting from releases means that a game without a release cannot be rated. One rater has one
// rating for each game: 5 stars and then 2 from the same id leave just the 2.
bool game_database::rate(std::int64_t game, std::string_view rating_id, std::int64_t stars) {
    return query(*this, "REPLACE INTO ratings SELECT game, ?, ? FROM releases WHERE game = ?",
                 sha256_hex(rating_id), stars, game)
        .changes_a_row();
}

std::vector<listed_game> game_database::games_of(std::int64_t developer) const {
    return query(*this, "SELECT * FROM listing WHERE developer = ? ORDER BY id DESC", developer).games();
}

std::vector<listed_game> game_database::public_games(const game_filter& filter, std::int64_t limit,
                                                     std::int64_t offset) const {
    // A plain "?" takes the number after the highest one so far, so behind ?3 the limit is the
    // fourth parameter and the offset the fifth.
    const auto sql =
        std::string("SELECT *").append(public_listing).append("ORDER BY id DESC LIMIT ? OFFSET ?");
    return query(*this, sql, filter, limit, offset).games();
}

// Shares its conditions with public_games, so that the count and the pages agree.
std::int64_t game_database::count_public_games(const game_filter& filter) const {
    return query(*this, std::string("SELECT count(*)").append(public_listing), filter).number().value();
}

std::optional<std::string> game_database::icon_of(std::int64_t game) const {
    return query(*this, "SELECT icon FROM releases WHERE game = ? AND length(icon) > 0", game).text();
}

// Finds private games too, unlike public_archive_of.
std::optional<std::string> game_database::archive_of(const game_key& game) const {
    return query(*this, "SELECT archive FROM listing WHERE developer = ? AND filename = ?", game).text();
}

std::optional<std::string> game_database::public_archive_of(std::int64_t game) const {
    return query(*this, "SELECT archive FROM listing WHERE id = ? AND public", game).text();
}

bool game_database::uses_archive(const std::string& archive) const {
    return query(*this, "SELECT 1 FROM releases WHERE archive = ?", archive).number().has_value();
}

}  // namespace brackwind::game_server
