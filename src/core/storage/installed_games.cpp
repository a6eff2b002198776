/*
 * Keeps a game as a set of files in one folder that share its id in their names. Installing
 * gathers the files in one batch and commits them together, while listing trusts the folder alone
 * and reads whatever records it finds there. The record decides whether a game exists for the
 * library, so removal starts with it.
 */
#include "core/storage/installed_games.h"

#include "core/storage/project_files.h"
#include "core/storage/wire/game_file_names.h"
#include "platform/images/image_file.h"

namespace brackwind {

installed_game_files::installed_game_files(const app_folder& app, const plain_file_name& game_id)
    : record(app.games() / game_id.wrapped("_w", ".qxg")),
      pack(app.games() / game_pack_name(game_id)),
      icon(app.games() / game_icon_name(game_id)),
      progress(app.games() / game_id.wrapped("_w", ".qxl")),
      carried_state(app.games() / game_id.wrapped("_w", ".qxv")) {}

std::optional<installed_game> read_installed_game(const path& record_file) {
    auto lines = line_reader::open(record_file);
    const auto next = [&] { return std::string(lines.line()); };
    const std::string title = next();
    const auto id = plain_file_name::from(next());
    if (!id) return std::nullopt;
    // Braces evaluate their parts from left to right, so the three calls read genre, md5 and
    // developer in the order in which they were written.
    return installed_game{title, *id, next(), next(), next()};
}

std::vector<installed_game> list_installed_games(const app_folder& app) {
    std::vector<installed_game> games;
    for (const std::string& name : list_files(app.games(), ".qxg")) {
        if (auto game = read_installed_game(app.games() / name)) games.push_back(std::move(*game));
    }
    return games;
}

namespace {

void save_icon(file_batch& batch, const path& file, std::string_view bytes) {
    // Decoding serves only as a test. Where no icon exists yet, the bytes are written without it,
    // whatever they are.
    if (!file_exists(file) || decode_image(bytes, most_icon_pixels)) batch.write(file, std::string(bytes));
}

}  // namespace

outcome save_icon(const path& file, std::string_view bytes) {
    file_batch batch;
    save_icon(batch, file, bytes);
    return batch.commit();
}

// The record comes last: the game library lists a game by it.
outcome install_game(const app_folder& app, const installed_game& game, std::string_view pack,
                     const std::optional<std::string>& icon) {
    const installed_game_files files(app, game.id);
    file_batch batch;
    if (icon) save_icon(batch, files.icon, *icon);
    batch.write(files.pack, std::string(pack));
    line_writer()
        .line(game.title)
        .line(game.id.text())
        .line(game.genre)
        .line(game.md5)
        .line(game.developer)
        .save(batch, files.record);
    return batch.commit();
}

outcome uninstall_game(const app_folder& app, const plain_file_name& game_id) {
    const installed_game_files files(app, game_id);
    // If this fails, nothing else has been touched and the game is still whole.
    outcome result = delete_file(files.record);
    if (!result) return result;
    // A failure here does not stop the loop, so the other files still go.
    for (const path& file : {files.pack, files.progress, files.carried_state, files.icon})
        result &= delete_file(file);
    return result;
}

}  // namespace brackwind
