// The folder of game archives, kept in step with the database.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>

#include "server/game_database.h"

namespace brackwind::game_server {

// A game's number as it appears in file names.
plain_file_name game_id(std::int64_t game);

// A game's archive, open for reading, which stays whole whatever replaces or deletes the game meanwhile.
class archive_reader {
public:
    archive_reader(int descriptor, std::size_t size) : descriptor_(descriptor), size_(size) {}
    archive_reader(archive_reader&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_) {}
    archive_reader& operator=(archive_reader other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        size_ = other.size_;
        return *this;
    }
    ~archive_reader();

    std::size_t size() const { return size_; }
    // Up to `length` bytes from `offset` on; how many, or 0 when it cannot.
    std::size_t read(std::size_t offset, char* into, std::size_t length) const;

private:
    int descriptor_;
    std::size_t size_;
};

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
    // A public game's archive by that name, to be read bit by bit.
    std::optional<archive_reader> open_archive(std::string_view name) const;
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
