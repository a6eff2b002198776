/*
 * Keeps games' archives as files in one folder and answers for them by file name, while the
 * database says which file is a game's current one. Publishing writes a new file first and then,
 * holding the mutex alone, swaps the name in the database and deletes the file that lost. Lookups
 * hold the mutex shared from asking the database until the file is read, measured or opened. A
 * name asked for is searched for its number, rebuilt from it and compared, so that a request's
 * text never becomes part of a path.
 */
#include "server/game_shelf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "core/storage/wire/endpoints.h"
#include "core/storage/wire/game_file_names.h"
#include "core/storage/wire/game_pack.h"
#include "core/storage/wire/request_fields.h"
#include "platform/codecs/digest.h"
#include "platform/codecs/random_id.h"
#include "platform/codecs/zip_archive.h"
#include "server/missing_icon.h"

namespace brackwind::game_server {
namespace {

constexpr std::string_view archive_extension = ".zip";

// Encoding it again also finds bytes behind the last entry, which the reader passes over.
bool is_well_formed(std::string_view pack) {
    const auto [entries, broken] = decode_pack(pack);
    return !broken && encode_pack(entries) == pack;
}

std::string make_archive(std::int64_t game, std::string_view pack, std::string_view icon) {
    std::vector<zip_entry> entries{{game_pack_name(game_id(game)).text(), pack}};
    if (!icon.empty()) entries.push_back({game_icon_name(game_id(game)).text(), icon});
    return make_zip(entries).value();
}

// Takes everything from the first digit to the last, so "a12.b" gives 12. That is only a guess at
// the game: the callers rebuild the name from it and compare.
std::optional<std::int64_t> number_within(std::string_view name) {
    constexpr std::string_view digits = "0123456789";
    const auto first = name.find_first_of(digits);
    if (first == name.npos) return std::nullopt;
    return parse_digits(name.substr(first, name.find_last_of(digits) - first + 1));
}

}  // namespace

plain_file_name game_id(std::int64_t game) {
    return plain_file_name::from(std::to_string(game)).value();
}

game_shelf::game_shelf(const path& server_folder, game_database& games)
    : folder_(server_folder / folder_name), database_(games) {
    if (!make_folder(folder_)) throw std::runtime_error("cannot make the folder " + folder_.string());
    // Runs before anything can be published, since a file that is written but not yet named in the
    // database would count as a leftover.
    delete_leftovers();
}

bool game_shelf::publish(const game_key& game, const game_details& details, std::string_view pack) {
    if (md5_hex(pack) != details.md5 || !is_well_formed(pack)) return false;
    // Reserved before the archive is made, because the names of its entries contain the number.
    const std::int64_t number = database_.reserve_game(game);
    const std::string archive = random_id().append(archive_extension);
    if (!write_file(folder_ / archive, make_archive(number, pack, details.icon)))
        throw std::runtime_error("cannot write into " + folder_.string());

    // Under one lock, since two publishes of the same game could otherwise both see the same old
    // file, and the archive of the one that released first would stay behind unnamed. The slow
    // writing is done before it.
    const std::scoped_lock lock(archives_mutex_);
    const auto replaced = database_.archive_of(game);
    const bool released = database_.release(number, details, archive);
    discard(released ? replaced : archive);
    return released;
}

bool game_shelf::remove(const game_key& game) {
    const std::scoped_lock lock(archives_mutex_);
    const auto archive = database_.archive_of(game);
    const bool removed = database_.remove(game);
    discard(archive);
    return removed;
}

std::optional<std::string> game_shelf::fetch(std::string_view name) const {
    if (name == missing_icon_name) return std::string(missing_icon());
    const auto game = number_within(name);
    if (!game) return std::nullopt;
    if (name == game_icon_name(game_id(*game)).text()) return database_.icon_of(*game);
    if (name != game_archive_name(game_id(*game)).text()) return std::nullopt;

    const std::shared_lock lock(archives_mutex_);
    const auto archive = database_.public_archive_of(*game);
    return archive ? read_file(folder_ / *archive) : std::nullopt;
}

std::optional<std::size_t> game_shelf::archive_size(std::string_view name) const {
    const auto game = number_within(name);
    if (!game || name != game_archive_name(game_id(*game)).text()) return std::nullopt;
    const std::shared_lock lock(archives_mutex_);
    const auto archive = database_.public_archive_of(*game);
    const auto size = archive ? get_filesize(folder_ / *archive) : std::nullopt;
    return size ? std::optional<std::size_t>(*size) : std::nullopt;
}

archive_reader::~archive_reader() {
    if (descriptor_ >= 0) close(descriptor_);
}

// Can give fewer bytes than asked for, and 0 both at the end and on a fault, so a caller compares
// its progress with size(). Reading at an offset moves no shared position.
std::size_t archive_reader::read(std::size_t offset, char* into, std::size_t length) const {
    for (;;) {
        const ssize_t count = pread(descriptor_, into, length, static_cast<off_t>(offset));
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) return 0;
    }
}

std::optional<archive_reader> game_shelf::open_archive(std::string_view name) const {
    const auto game = number_within(name);
    if (!game || name != game_archive_name(game_id(*game)).text()) return std::nullopt;
    const std::shared_lock lock(archives_mutex_);
    const auto archive = database_.public_archive_of(*game);
    if (!archive) return std::nullopt;
    const int descriptor = open((folder_ / *archive).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat file {};
    // Asked of the descriptor and not of the path, so that the size belongs to the very file that
    // was opened.
    if (fstat(descriptor, &file) != 0) {
        close(descriptor);
        return std::nullopt;
    }
    return std::optional<archive_reader>(std::in_place, descriptor, static_cast<std::size_t>(file.st_size));
}

void game_shelf::delete_leftovers() {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        const std::string name = entry.path().filename();
        const bool is_archive =
            name.ends_with(archive_extension) && name.size() == random_id_length + archive_extension.size();
        // An archive goes when the database does not name it, another file when its name marks it
        // as unfinished. Whatever else lies in the folder stays.
        if (is_archive ? !database_.uses_archive(name) : name.starts_with(unfinished_prefix)) discard(name);
    }
}

// A file that will not go only takes room, and the next start tries again.
void game_shelf::discard(const std::optional<std::string>& archive) {
    if (archive) static_cast<void>(delete_file(folder_ / *archive));
}

}  // namespace brackwind::game_server
