/*
 * Plays a developer's device: it builds the requests and hands them to a connection, a pair of
 * functions that either call a game_service in this process or go over HTTP. Constructing a client
 * registers it and keeps the answer as uid, which about() then puts into the requests that concern
 * the developer's own games. Publishing runs through cleanup, details, data and finalize in that
 * order, and stops at the first answer that is not "ok". The pack goes out in numbered parts or,
 * as from a phone, in one upload.
 */
#include "server/test_client.h"

#include <httplib.h>

#include "core/storage/wire/dashed_bytes.h"
#include "core/storage/wire/game_pack.h"
#include "core/storage/wire/pack_upload.h"
#include "platform/codecs/digest.h"
#include "platform/codecs/zip_archive.h"

namespace brackwind::game_server {
namespace {

std::string target_of(endpoint which, std::string_view argument = "") {
    return std::string(server_root) + endpoint_path(which, argument);
}

// Long limits, so that a server busy with many clients is not taken for one that gives no answer.
httplib::Client patient_client(const listen_address& address) {
    httplib::Client client(address.host, address.port);
    client.set_read_timeout(std::chrono::minutes(2));
    client.set_write_timeout(std::chrono::minutes(2));
    return client;
}

// A failed connection and a status other than 200 look the same from here on; post() turns both
// into an empty text.
std::optional<std::string> body_of(const httplib::Result& result) {
    if (!result || result->status != 200) return std::nullopt;
    return result->body;
}

request_body& add_filter(request_body& body, const game_filter& filter) {
    body.field('v', 7).field('x', filter.featured).field('s', filter.sandbox);
    return body.field('g', "fps").field('q', filter.search);
}

}  // namespace

// The service is bound by its address and must outlive the connection.
connection connect_to(game_service& service) {
    return {std::bind_front(&game_service::post, &service), std::bind_front(&game_service::get, &service)};
}

// The address is copied and a new client is made for every request, so the connection shares no
// socket between threads and does not depend on the caller's address object.
connection connect_to(const listen_address& address) {
    return {[=](const std::string& target, const std::string& body) {
                return body_of(patient_client(address).Post(target, body, "text/plain"));
            },
            [=](const std::string& target) { return body_of(patient_client(address).Get(target)); }};
}

std::string pack_of(std::string_view content) {
    const pack_entry entry{plain_file_name::from("project.dat").value(), content};
    return encode_pack({&entry, 1}).value();
}

// The parameter has been moved from when the body runs; post() uses the member of the same name.
// If registration gets no answer, uid stays empty.
test_client::test_client(connection server, std::string_view name) : server(std::move(server)) {
    uid = post(endpoint::register_device, request_body().field('u', "new").field('n', name));
}

std::string test_client::post(endpoint which, const request_body& body, std::string_view argument) const {
    return server.post(target_of(which, argument), body.text()).value_or("");
}

std::optional<std::string> test_client::fetch(std::string_view file_name) const {
    return server.get(target_of(endpoint::game_file, file_name));
}

request_body test_client::about(const test_game& game) const {
    return request_body().field('u', uid).field('f', game.filename);
}

// The digest of the whole pack is sent here, before any of its data.
std::string test_client::send_details(const test_game& game) const {
    auto body = about(game).field('n', game.title).field('g', "fps").field('m', md5_hex(game.pack));
    return post(endpoint::game_details, body.field('i', icon_text(game.icon)).field('v', 7));
}

std::string test_client::send_part(const test_game& game, int index, std::string_view bytes) const {
    return post(endpoint::data_part, about(game).field('c', index).raw_field('d', dashed_byte_text(bytes)));
}

std::string test_client::send_whole_pack(std::string_view project_uid, std::string_view pack) const {
    const std::string name = upload_owner{uid, std::string(project_uid)}.upload_name();
    return server.post(target_of(endpoint::pack_upload), encode_pack_upload({name, pack})).value_or("");
}

std::string test_client::finalize(const test_game& game) const {
    return post(endpoint::finalize, about(game));
}

std::string test_client::finalize_whole_pack(const test_game& game, std::string_view joined_ids) const {
    return post(endpoint::finalize_android, about(game).field('n', joined_ids));
}

bool test_client::publish(const test_game& game) const {
    if (post(endpoint::cleanup, about(game)) != "ok" || send_details(game) != "ok") return false;
    // A pack of two full parts and one byte goes out as parts 0, 1 and 2, the last cut short by
    // substr. An exact multiple of data_part_size gets no empty part at the end.
    for (int part = 0; part * data_part_size < game.pack.size(); ++part) {
        if (send_part(game, part, game.pack.substr(part * data_part_size, data_part_size)) != "ok")
            return false;
    }
    return finalize(game) == "ok";
}

// The project number 77 is arbitrary, but the upload and the joined id at the end must carry the
// same one.
bool test_client::publish_from_phone(const test_game& game) const {
    return post(endpoint::cleanup, about(game)) == "ok" && send_details(game) == "ok" &&
           send_whole_pack("77", game.pack) == "ok" && finalize_whole_pack(game, uid + "_77") == "ok";
}

std::vector<listed_game> test_client::list(const game_filter& filter, int page_size, int offset) const {
    auto body = request_body::with_leading_ampersand().field('f', page_size).field('t', offset);
    // Throws if the answer holds no list, so a failed request is not mistaken for an empty list.
    return decode_games(post(endpoint::public_game_list, add_filter(body, filter))).items.value();
}

std::string test_client::count(const game_filter& filter) const {
    request_body body;
    return post(endpoint::public_game_count, add_filter(body, filter));
}

std::vector<listed_game> test_client::own_games() const {
    return decode_games(post(endpoint::published_games, request_body().field('u', uid))).items.value();
}

// Game 12 is the entry _w12.pck within _w12.zip. A failed fetch is passed on as an empty archive.
std::optional<std::string> test_client::download_pack(const std::string& game_id) const {
    return extract_from_zip(fetch("_w" + game_id + ".zip").value_or(""), "_w" + game_id + ".pck",
                            largest_pack);
}

std::string test_client::rate(std::string_view rating_id, std::string_view game_id, int stars) const {
    auto body = request_body::with_leading_ampersand();
    return post(endpoint::rating, body.field('u', rating_id).field('g', game_id).field('s', stars));
}

}  // namespace brackwind::game_server
