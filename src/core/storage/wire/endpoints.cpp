/*
 * Maps endpoints to paths and request targets back to endpoints, both from one table, so that
 * building and matching cannot drift apart. Building leaves `server_root` off, while matching
 * requires it.
 */
#include "core/storage/wire/endpoints.h"

#include <algorithm>
#include <array>

namespace brackwind {
namespace {

struct endpoint_row {
    endpoint which;
    std::string_view path;
    bool takes_argument = false;
};

constexpr auto endpoints = std::to_array<endpoint_row>({
    {endpoint::version_check, "/check_version.txt"},
    {endpoint::register_device, "/register_device.php"},
    {endpoint::published_games, "/my_published_games.php"},
    {endpoint::game_state, "/modify_game_state.php"},
    {endpoint::delete_game, "/delete_game.php"},
    {endpoint::cleanup, "/cleanup_game.php"},
    {endpoint::game_details, "/upload_game.php"},
    {endpoint::data_part, "/upload_game_data.php"},
    {endpoint::pack_upload, "/upload_project.php"},
    {endpoint::finalize, "/finalize_game_upload.php"},
    {endpoint::finalize_android, "/finalize_game_upload_android.php"},
    {endpoint::public_game_count, "/public_games.php?m=count"},
    {endpoint::public_game_list, "/public_games.php?m=list"},
    {endpoint::download_counter, "/game_downloaded.php?gid=", true},
    {endpoint::video_list, "/video_tutorials.php"},
    {endpoint::rating, "/rategame.php?a=rate"},
    {endpoint::game_file, "/gamesdata/", true},
});

}  // namespace

std::string endpoint_path(endpoint which, std::string_view argument) {
    // Every enumerator needs a row in the table: the result of the search is used without a test
    // for the end.
    return std::string(std::ranges::find(endpoints, which, &endpoint_row::which)->path).append(argument);
}

std::optional<endpoint_match> match_endpoint(std::string_view target) {
    if (!target.starts_with(server_root)) return std::nullopt;
    target.remove_prefix(server_root.size());
    for (const auto& row : endpoints) {
        // A row without an argument must match whole, query included. One with an argument only
        // has to begin the target, so "/gamesdata/i7.png" gives `game_file` with "i7.png"; the
        // argument may be empty.
        if (row.takes_argument ? target.starts_with(row.path) : target == row.path)
            return endpoint_match{row.which, target.substr(row.path.size())};
    }
    return std::nullopt;
}

}  // namespace brackwind
