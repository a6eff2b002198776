/*
 * Turns the server's text into typed values. Lists are decoded and then passed item by item
 * through a check that may drop an entry or replace its icon name; short answers become a verdict,
 * a yes or no, or a count; an archive yields its pack only after a digest comparison. The
 * functions share no state.
 */
#include "sharing/answers.h"

#include <algorithm>
#include <cmath>

#include "core/storage/wire/endpoints.h"
#include "core/storage/wire/game_file_names.h"
#include "platform/base/text.h"
#include "platform/codecs/digest.h"
#include "platform/codecs/random_id.h"
#include "platform/codecs/zip_archive.h"

namespace brackwind {
namespace {

// The icon lands beside the installed games' packs and records, and must never be named like one of them.
plain_file_name icon_name_of(const listed_game& game) {
    // A name such as "i12.png" is kept, while "12.png" gives way to missing_icon_name. That
    // constant must itself be a valid plain file name, as its result is dereferenced untested.
    const auto name = plain_file_name::from(game.gam_icon);
    if (name && game.gam_icon.starts_with('i') && game.gam_icon.ends_with(".png")) return *name;
    return *plain_file_name::from(missing_icon_name);
}

std::optional<public_game> as_public_game(const listed_game& game) {
    const auto id = plain_file_name::from(game.gam_id);
    if (!id) return std::nullopt;
    // Names and the digest are reduced to single lines for the record. The rating stays as text
    // beside the stars worked out from it: 4.4 gives 4 stars, and 7 is held to 5.
    return public_game{.record = {single_line(game.gam_name), *id, single_line(game.gam_genre),
                                  single_line(game.gam_file_md5), single_line(game.dev_name)},
                       .icon = icon_name_of(game),
                       .rating = game.gam_rating,
                       .stars = std::clamp(to_whole(std::round(read_number(game.gam_rating))), 0, 5),
                       .installs = game.gam_downloaded};
}

// `check` gives the item to keep, or nothing.
template <class item, class sent_item, class function>
list_answer<item> checked(const list_answer<sent_item>& sent, function check) {
    // No list and an empty list stay distinct: without items only is_json is passed on, but a list
    // whose entries all fail the check comes back as an empty one.
    if (!sent.items) return {.is_json = sent.is_json};
    std::vector<item> items;
    for (const sent_item& each : *sent.items) {
        if (std::optional<item> kept = check(each)) items.push_back(std::move(*kept));
    }
    return {.is_json = true, .items = std::move(items)};
}

}  // namespace

verdict read_verdict(std::string_view answer) {
    return answer == answer_ok ? verdict::ok : answer == answer_failed ? verdict::failed : verdict::unsettled;
}

bool is_developer_id(std::string_view answer) {
    return character_count(answer) == int{random_id_length} && !has_control_characters(answer);
}

bool announces_newer_version(std::string_view answer, std::string_view own_version) {
    return read_number(answer) > read_number(own_version);
}

int read_game_count(std::string_view answer) {
    return std::max(0, to_whole(read_number(answer)));
}

list_answer<public_game> read_public_games(std::string_view answer) {
    return checked<public_game>(decode_games(answer), as_public_game);
}

list_answer<published_game> read_published_games(std::string_view answer) {
    return checked<published_game>(decode_games(answer), [](const listed_game& game) {
        return published_game{game, icon_name_of(game)};
    });
}

list_answer<listed_video> read_videos(std::string_view answer) {
    return checked<listed_video>(decode_videos(answer), std::identity());
}

std::optional<game_content> read_game_archive(std::string_view archive, const installed_game& game) {
    auto pack = extract_from_zip(archive, game_pack_name(game.id).text(), largest_pack);
    // The digest is taken before the pack is moved into the result, and compared without regard to
    // case because it is hexadecimal text. A missing icon does not reject the archive; it leaves
    // the optional empty.
    if (!pack || !equal_ignoring_case(md5_hex(*pack), game.md5)) return std::nullopt;
    return game_content{std::move(*pack),
                        extract_from_zip(archive, game_icon_name(game.id).text(), largest_icon)};
}

}  // namespace brackwind
