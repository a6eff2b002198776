/*
 * Answers requests to the game server. post checks the target and the size of the body, then has
 * answer read the fields and choose the work by endpoint. A request found wanting throws a refusal
 * from any depth, which post turns into the answer "failed". An upload is gathered in uploads_, in
 * parts or as a whole pack, until a finalizing request publishes it on the shelf, which the
 * database backs. Game files take another path: get, open_archive and archive_size ask the shelf
 * directly.
 */
#include "server/game_service.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/storage/wire/dashed_bytes.h"
#include "core/storage/wire/pack_upload.h"
#include "platform/base/text.h"
#include "platform/codecs/json.h"
#include "platform/codecs/random_id.h"

namespace brackwind::game_server {
namespace {

constexpr int longest_developer_name = 50;
constexpr int longest_text = 255;
constexpr std::int64_t largest_page = 100;
constexpr std::int64_t most_stars = 5;

// Ends a request, wherever it is found wanting, with the answer "failed".
struct refusal {};

// Must be called only below post, which is where a refusal is caught; the game file lookups do not
// catch it.
void require(bool condition) {
    if (!condition) throw refusal{};
}

template <class value>
value required(std::optional<value> found) {
    require(found.has_value());
    return std::move(*found);
}

std::string verdict(bool done) {
    return std::string(done ? answer_ok : answer_failed);
}

// A missing field refuses the request, but an empty text passes, so callers that need one with
// content check that themselves.
std::string bounded_text(const request_fields& fields, char key, int most_characters = longest_text) {
    std::string text = required(fields.text(key));
    require(character_count(text) <= most_characters);
    return text;
}

// 0 is false and 1 is true; 2 or more refuses the request, as does a missing field.
bool flag(const request_fields& fields, char key) {
    const std::int64_t number = required(fields.number(key));
    require(number <= 1);
    return number == 1;
}

game_filter filter_of(const request_fields& fields) {
    return {.featured = flag(fields, 'x'), .sandbox = flag(fields, 's'), .search = bounded_text(fields, 'q')};
}

// Details and parts are filed under the game's file name, whole packs under a project's uid. The
// kind is part of the key, so a file name and a uid that are spelled alike stay apart.
upload_key upload_of(const game_key& game) {
    return {game.developer, upload_key::named_by::filename, game.filename};
}

// Read anew for every request, so that the file can be edited while the server runs.
std::vector<listed_video> read_videos(const path& file) {
    // A file that cannot be read gives an empty list, while one that is not a JSON array throws,
    // so that post reports it and answers "failed". Elements that are not objects are passed over.
    std::vector<listed_video> videos;
    const auto text = read_file(file);
    if (!text) return videos;
    const auto decoded = decode_json(*text);
    if (!decoded || !decoded->list()) throw std::runtime_error(file.string() + " is not a JSON array");
    for (const json_value& video : *decoded->list()) {
        if (!video.map()) continue;
        videos.push_back(
            {video.member_text("title"), video.member_text("description"), video.member_text("url")});
    }
    return videos;
}

// The server's own faults name files and tables, never what a request held.
void report(const std::exception& fault) {
    std::fprintf(stderr, "brackwind-server: %s\n", fault.what());
}

// What the shelf tells of the file that the target names; nothing for any other target, or when it fails.
template <class question>
auto about_game_file(std::string_view target, const question& ask) -> decltype(ask(target)) {
    const auto request = match_endpoint(target);
    if (!request || request->which != endpoint::game_file) return std::nullopt;
    try {
        return ask(request->argument);
    } catch (const std::exception& fault) {
        report(fault);
        return std::nullopt;
    }
}

}  // namespace

// The claim has to be made before the database is opened: it creates a missing folder, and throws
// when another server holds it. Members are built in the order of their declaration in the class,
// whatever the order here.
game_service::game_service(const path& folder)
    : folder_(folder), claim_(folder), database_(folder / "server.db"), shelf_(folder, database_) {}

// Nothing means that the target takes no post: it is unknown or names a game file.
std::optional<std::size_t> game_service::largest_body(std::string_view target) {
    const auto request = match_endpoint(target);
    if (!request || request->which == endpoint::game_file) return std::nullopt;
    return request->which == endpoint::pack_upload ? largest_upload_body : largest_field_body;
}

// Gives nothing for a target that takes no post, and otherwise a text, even after a fault.
// Refusals are answered without a report, whereas other exceptions are written to stderr first.
std::optional<std::string> game_service::post(std::string_view target, std::string body) {
    const auto limit = largest_body(target);
    if (!limit) return std::nullopt;
    try {
        // Checked inside the try, so that a body over its limit is answered like any other
        // refusal.
        require(body.size() <= *limit);
        return answer(match_endpoint(target).value(), body);
    } catch (const busy&) {
        // Left to the caller, who can thus tell it from a request that failed.
        throw;
    } catch (const refusal&) {
        return verdict(false);
    } catch (const std::exception& fault) {
        report(fault);
        return verdict(false);
    }
}

std::optional<std::string> game_service::get(std::string_view target) {
    return about_game_file(target, [&](std::string_view name) { return shelf_.fetch(name); });
}

std::optional<archive_reader> game_service::open_archive(std::string_view target) const {
    return about_game_file(target, [&](std::string_view name) { return shelf_.open_archive(name); });
}

std::optional<std::size_t> game_service::archive_size(std::string_view target) const {
    return about_game_file(target, [&](std::string_view name) { return shelf_.archive_size(name); });
}

// The body is passed so that it can be changed, because take_whole_pack moves its bytes into the
// upload.
std::string game_service::answer(const endpoint_match& request, std::string& body) {
    // An uploaded pack is no list of fields, so the fields are then read from an empty text and
    // the large body is not searched for them.
    const request_fields fields(request.which == endpoint::pack_upload ? std::string_view()
                                                                       : std::string_view(body));
    switch (request.which) {
    case endpoint::version_check: return BRACKWIND_VERSION;
    case endpoint::register_device: return register_device(fields);
    case endpoint::published_games: return encode_published_games(database_.games_of(developer_of(fields)));
    case endpoint::game_state: return verdict(set_state(fields));
    case endpoint::delete_game: return verdict(shelf_.remove(game_of(fields)));
    case endpoint::cleanup: return verdict(clean_up(fields));
    case endpoint::game_details: return verdict(take_details(fields));
    case endpoint::data_part: return verdict(take_part(fields));
    case endpoint::pack_upload: return verdict(take_whole_pack(body));
    case endpoint::finalize: return verdict(finalize(fields));
    case endpoint::finalize_android: return verdict(finalize_whole_pack(fields));
    case endpoint::public_game_count: return std::to_string(database_.count_public_games(filter_of(fields)));
    case endpoint::public_game_list: return list_public_games(fields);
    case endpoint::download_counter:
        // The game's number comes from the target here, as in "gid=1", and not from the body.
        return verdict(database_.count_download(required(parse_digits(request.argument))));
    case endpoint::video_list: return encode_videos(read_videos(folder_ / "videos.json"));
    case endpoint::rating: return verdict(rate(fields));
    // post never gets here with a game file, since largest_body gives nothing for one.
    case endpoint::game_file: break;
    }
    return verdict(false);
}

// Serves two requests. The id of an unregistered device gets a new developer, whose id is the
// answer; any other id must be known, and its developer is renamed. The new id leaves the server
// only in this answer, as the database keeps just its hash.
std::string game_service::register_device(const request_fields& fields) {
    const std::string name = bounded_text(fields, 'n', longest_developer_name);
    if (fields.text('u') != unregistered_developer) {
        database_.rename_developer(developer_of(fields), name);
        return verdict(true);
    }
    std::string uid = random_id();
    database_.add_developer(uid, name);
    return uid;
}

bool game_service::set_state(const request_fields& fields) {
    return database_.set_public(game_of(fields), flag(fields, 's'));
}

// Succeeds even when there was no upload to drop. Only the one under the file name goes; a whole
// pack lies under its project's uid.
bool game_service::clean_up(const request_fields& fields) {
    uploads_.take(upload_of(game_of(fields)));
    return true;
}

// All fields are read and checked before the upload begins, so a refused request leaves an earlier
// upload untouched.
bool game_service::take_details(const request_fields& fields) {
    const game_key game = game_of(fields);
    game_details details{
        .name = bounded_text(fields, 'n'),
        .genre = bounded_text(fields, 'g'),
        .md5 = lower_case(bounded_text(fields, 'm')),
        .min_version = required(fields.number('v')),
        .icon = required(parse_dashed_bytes(required(fields.text('i')))),
    };
    require(details.icon.size() <= largest_icon);
    uploads_.begin({.key = upload_of(game), .details = std::move(details)});
    return true;
}

bool game_service::take_part(const request_fields& fields) {
    const game_key game = game_of(fields);
    const std::string bytes = required(parse_dashed_bytes(required(fields.raw('d'))));
    // The limit is for the decoded bytes, not for their longer dashed text.
    require(bytes.size() <= data_part_size);
    return uploads_.add_part(upload_of(game), required(fields.number('c')), bytes);
}

// The pack keeps the body's bytes, which are never copied.
bool game_service::take_whole_pack(std::string& body) {
    const pack_upload upload = required(decode_pack_upload(body));
    const upload_owner owner = required(upload_owner::from_upload_name(upload.upload_name));
    const std::int64_t developer = required(database_.find_developer(owner.developer_uid));
    // The pack is a view into the body, so its place and size are noted before the body changes.
    // With a pack of 70 bytes at offset 20 in a body of 100, the erase leaves 80 bytes and the
    // resize cuts the 10 behind the pack.
    const std::size_t pack_start = static_cast<std::size_t>(upload.pack.data() - body.data());
    const std::size_t pack_size = upload.pack.size();
    body.erase(0, pack_start).resize(pack_size);
    uploads_.begin(
        {.key = {developer, upload_key::named_by::project_uid, owner.project_uid}, .pack = std::move(body)});
    return true;
}

bool game_service::finalize(const request_fields& fields) {
    const game_key game = game_of(fields);
    const finalizing_upload taken = required(uploads_.take_to_finalize(upload_of(game)));
    return shelf_.publish(game, taken.upload.details, taken.upload.pack);
}

// Joins two uploads: the details sent under the file name and the pack sent under the project's
// uid. The upload name must carry the same developer id as the request itself.
bool game_service::finalize_whole_pack(const request_fields& fields) {
    const game_key game = game_of(fields);
    const upload_owner owner = required(upload_owner::from_upload_name(required(fields.raw('n'))));
    require(owner.developer_uid == fields.text('u'));
    // The pack is asked for first, so that a missing one refuses the request while the details are
    // still in place for another try.
    const finalizing_upload sent = required(
        uploads_.take_to_finalize({game.developer, upload_key::named_by::project_uid, owner.project_uid}));
    return shelf_.publish(game, required(uploads_.take(upload_of(game))).details, sent.upload.pack);
}

std::string game_service::list_public_games(const request_fields& fields) const {
    // A request for 500 games gets 100, and one for 20 gets 20. The offset counts games, not
    // pages.
    const std::int64_t page_size = std::min(required(fields.number('f')), largest_page);
    const std::int64_t offset = required(fields.number('t'));
    return encode_public_games(database_.public_games(filter_of(fields), page_size, offset));
}

// The "u" field is a rating id here and is not looked up among the developers, so players need no
// registration. 0 or 6 stars are refused, and so is an empty id.
bool game_service::rate(const request_fields& fields) {
    const std::string rating_id = bounded_text(fields, 'u');
    const std::int64_t stars = required(fields.number('s'));
    require(!rating_id.empty() && stars >= 1 && stars <= most_stars);
    return database_.rate(required(fields.number('g')), rating_id, stars);
}

// An unknown developer ends the request here, so the callers need no check of their own.
std::int64_t game_service::developer_of(const request_fields& fields) const {
    return required(database_.find_developer(required(fields.text('u'))));
}

game_key game_service::game_of(const request_fields& fields) const {
    std::string filename = bounded_text(fields, 'f');
    // The name returns in JSON and must come back from there unchanged, or its game could never be deleted.
    require(!filename.empty() && encode_utf8(decode_utf8(filename)) == filename);
    // The developer is the one who sends the request, so a file name can only ever mean a game of
    // the sender's own.
    return {developer_of(fields), std::move(filename)};
}

}  // namespace brackwind::game_server
