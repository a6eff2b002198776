// Reads what the game server answers. Nothing that it sends is trusted before it has passed through here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/storage/installed_games.h"
#include "core/storage/wire/list_answers.h"

namespace brackwind {

// Any text but "ok" and "failed" settles nothing, and whoever asked goes on waiting.
enum class verdict { ok, failed, unsettled };
verdict read_verdict(std::string_view answer);

bool is_developer_id(std::string_view answer);
bool announces_newer_version(std::string_view answer, std::string_view own_version);
// 0 for a text that is no number.
int read_game_count(std::string_view answer);

struct public_game {
    installed_game record;  // as it will stand in the library
    plain_file_name icon;   // the server's stand-in when the game names no usable one
    std::string rating;
    int stars = 0;
    std::string installs;
};

struct published_game {
    listed_game listed;
    plain_file_name icon;
};

// A game whose id could not name a file is left out.
list_answer<public_game> read_public_games(std::string_view answer);
list_answer<published_game> read_published_games(std::string_view answer);
list_answer<listed_video> read_videos(std::string_view answer);

struct game_content {
    std::string pack;
    std::optional<std::string> icon;
};

// Takes the game's own pack and icon and nothing else. Nothing unless the pack has the listed digest.
std::optional<game_content> read_game_archive(std::string_view archive, const installed_game& game);

}  // namespace brackwind
