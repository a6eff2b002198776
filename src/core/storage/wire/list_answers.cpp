/*
 * Writes and reads the server's JSON lists by way of tables that pair each JSON name with a text
 * of the struct and say whether it travels as Base64. One encoder and one decoder serve games and
 * videos alike, so a new text needs a row, not a change to either loop. Both kinds of game list
 * are read with the full table, which leaves the public-only texts empty for a developer's own
 * list.
 */
#include "core/storage/wire/list_answers.h"

#include <array>

#include "platform/codecs/base64.h"
#include "platform/codecs/json.h"

namespace brackwind {
namespace {

enum class coding { plain, base64 };

// `text` is a pointer to a member, so one row applies to whichever item the loop has in hand.
template <class item>
struct member {
    const char* name;
    std::string item::*text;
    coding sent_as = coding::plain;
};

// The order of the first seven rows matters: `published_game_members` takes them by count, so a
// row added among them changes what a developer's own list holds.
constexpr auto game_members = std::to_array<member<listed_game>>({
    {"gam_name", &listed_game::gam_name, coding::base64},
    {"gam_filename", &listed_game::gam_filename},
    {"gam_genre", &listed_game::gam_genre},
    {"gam_public", &listed_game::gam_public},
    {"gam_date", &listed_game::gam_date},
    {"gam_icon", &listed_game::gam_icon},
    {"gam_min_version", &listed_game::gam_min_version},
    {"gam_id", &listed_game::gam_id},
    {"gam_file_md5", &listed_game::gam_file_md5},
    {"dev_name", &listed_game::dev_name, coding::base64},
    {"gam_folder", &listed_game::gam_folder},
    {"gam_downloaded", &listed_game::gam_downloaded},
    {"gam_rating", &listed_game::gam_rating},
});
// A developer's own list ends before "gam_id".
constexpr auto published_game_members = std::span(game_members).first<7>();

constexpr auto video_members = std::to_array<member<listed_video>>({
    {"video_title", &listed_video::video_title, coding::base64},
    {"video_description", &listed_video::video_description, coding::base64},
    {"video_url", &listed_video::video_url, coding::base64},
});

template <class item>
std::string encode_list(std::span<const item> items, std::span<const member<item>> members) {
    json_list list;
    for (const item& listed : items) {
        json_map object;
        for (const auto& [name, text, sent_as] : members)
            object[name].content = sent_as == coding::base64 ? base64_encode(listed.*text) : listed.*text;
        list.emplace_back().content = std::move(object);
    }
    return encode_json({std::move(list)});
}

template <class item>
list_answer<item> decode_list(std::string_view answer, std::span<const member<item>> members) {
    const auto decoded = decode_json(answer);
    // Three outcomes are kept apart: no JSON at all, JSON without a list, and a list, perhaps
    // empty, which alone sets `items`.
    if (!decoded) return {};
    const json_value* wrapped = decoded->member("default");
    // Once "default" is there it decides alone: if it is no list, the answer counts as having
    // none.
    const json_list* list = wrapped ? wrapped->list() : decoded->list();
    if (!list) return {.is_json = true};

    std::vector<item> items;
    for (const json_value& object : *list) {
        // Counts what was kept, so skipped elements do not use up the limit.
        if (items.size() == most_listed_items) break;
        if (!object.map()) continue;
        item& listed = items.emplace_back();
        for (const auto& [name, text, sent_as] : members) {
            const std::string sent = object.member_text(name);
            listed.*text = sent_as == coding::base64 ? base64_decode(sent).value_or("") : sent;
        }
    }
    return {.is_json = true, .items = std::move(items)};
}

}  // namespace

// The item type is named because it cannot be deduced from an array; with it given, the table
// converts to a span.
std::string encode_public_games(std::span<const listed_game> games) {
    return encode_list<listed_game>(games, game_members);
}

std::string encode_published_games(std::span<const listed_game> games) {
    return encode_list<listed_game>(games, published_game_members);
}

std::string encode_videos(std::span<const listed_video> videos) {
    return encode_list<listed_video>(videos, video_members);
}

list_answer<listed_game> decode_games(std::string_view answer) {
    return decode_list<listed_game>(answer, game_members);
}

list_answer<listed_video> decode_videos(std::string_view answer) {
    return decode_list<listed_video>(answer, video_members);
}

}  // namespace brackwind
