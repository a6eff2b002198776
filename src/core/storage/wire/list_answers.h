// The game server's lists of games and of videos. Here every text is plain: Base64 is only on the wire.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brackwind {

struct listed_game {
    std::string gam_name;
    std::string gam_filename;
    std::string gam_genre;
    std::string gam_public;
    std::string gam_date;
    std::string gam_icon;
    std::string gam_min_version;
    // Only in the public list:
    std::string gam_id;
    std::string gam_file_md5;
    std::string dev_name;
    std::string gam_folder;
    std::string gam_downloaded;
    std::string gam_rating;

    friend bool operator==(const listed_game&, const listed_game&) = default;
};

struct listed_video {
    std::string video_title;
    std::string video_description;
    std::string video_url;

    friend bool operator==(const listed_video&, const listed_video&) = default;
};

// An item takes a hundred times the room of its shortest text, and becomes a row: a longer list is cut off.
inline constexpr std::size_t most_listed_items = 1000;

template <class item>
struct list_answer {
    bool is_json = false;
    std::optional<std::vector<item>> items;  // nothing when the answer holds no list
};

std::string encode_public_games(std::span<const listed_game> games);
std::string encode_published_games(std::span<const listed_game> games);
std::string encode_videos(std::span<const listed_video> videos);

// The list is the answer itself or its member "default". An element that is no object is left out, and a
// member that is missing or unreadable is empty. The texts are as the server sent them: not yet checked.
list_answer<listed_game> decode_games(std::string_view answer);
list_answer<listed_video> decode_videos(std::string_view answer);

}  // namespace brackwind
