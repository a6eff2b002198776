// The addresses of the game server, its plain answers, and the sizes that both sides keep to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brackwind {

// Every path lies below this one.
inline constexpr std::string_view server_root = "/brackwind";

enum class endpoint {
    version_check,
    register_device,
    published_games,
    game_state,
    delete_game,
    cleanup,
    game_details,
    data_part,
    pack_upload,
    finalize,
    finalize_android,
    public_game_count,
    public_game_list,
    download_counter,  // followed by the game id
    video_list,
    rating,
    game_file,  // followed by the file's name; the only one that is fetched with GET
};

// The path and query below `server_root`.
std::string endpoint_path(endpoint which, std::string_view argument = "");

struct endpoint_match {
    endpoint which;
    std::string_view argument;  // borrowed from the target
};
// The endpoint that a request's whole target, `server_root` included, names.
std::optional<endpoint_match> match_endpoint(std::string_view target);

inline constexpr std::string_view answer_ok = "ok";
inline constexpr std::string_view answer_failed = "failed";
// What a device sends in place of a developer id until it has been given one.
inline constexpr std::string_view unregistered_developer = "new";
// The game file that stands in for a game without an icon.
inline constexpr std::string_view missing_icon_name = "missing_icon";

inline constexpr std::size_t data_part_size = 8192;
inline constexpr std::size_t largest_pack = std::size_t{64} << 20;
inline constexpr std::size_t largest_icon = std::size_t{128} << 10;
// Room for a pack and an icon that do not compress at all.
inline constexpr std::size_t largest_archive = largest_pack + (std::size_t{1} << 20);

}  // namespace brackwind
