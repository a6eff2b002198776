#include "sharing/requests.h"

#include "core/storage/wire/dashed_bytes.h"
#include "core/storage/wire/pack_upload.h"
#include "core/storage/wire/request_body.h"
#include "platform/codecs/digest.h"

namespace brackwind {
namespace {

request_body from(const app_identity& identity) {
    return request_body().field('u', identity.DEVELOPER_UID);
}

request_body about(const app_identity& identity, const listed_game& game) {
    return from(identity).field('g', game.gam_name).field('f', game.gam_filename);
}

// The requests that carry a game's content have its title under "n", the others under "g".
request_body about(const app_identity& identity, const class_project& project, char title_key) {
    return from(identity).field(title_key, project.title).field('f', project.filename.text());
}

upload_owner owner_of_upload(const app_identity& identity, const class_project& project) {
    return {identity.DEVELOPER_UID, project.UID.text()};
}

}  // namespace

server_request registration_request(const app_identity& identity) {
    return {endpoint::register_device, from(identity).field('n', identity.DEVELOPER_NAME).text()};
}

server_request published_games_request(const app_identity& identity) {
    return {endpoint::published_games, from(identity).text()};
}

server_request game_state_request(const app_identity& identity, const listed_game& game, bool is_public) {
    return {endpoint::game_state, about(identity, game).field('s', is_public).text()};
}

server_request game_delete_request(const app_identity& identity, const listed_game& game) {
    return {endpoint::delete_game, about(identity, game).text()};
}

server_request cleanup_request(const app_identity& identity, const class_project& project) {
    return {endpoint::cleanup, about(identity, project, 'g').text()};
}

server_request game_details_request(const app_identity& identity, const class_project& project,
                                    std::string_view pack, std::string_view icon) {
    return {endpoint::game_details, about(identity, project, 'n')
                                        .field('g', project.genre)
                                        .field('m', md5_hex(pack))
                                        .field('i', icon_text(icon))
                                        .field('v', app_identity::APP_VERSION)
                                        .text()};
}

int data_part_count(std::string_view pack) {
    return static_cast<int>((pack.size() + data_part_size - 1) / data_part_size);
}

server_request data_part_request(const app_identity& identity, const class_project& project,
                                 std::string_view pack, int index) {
    const std::string bytes = dashed_byte_text(pack.substr(index * data_part_size, data_part_size));
    return {endpoint::data_part,
            about(identity, project, 'n').field('c', index).raw_field('d', bytes).text()};
}

server_request finalize_request(const app_identity& identity, const class_project& project) {
    return {endpoint::finalize, about(identity, project, 'g').text()};
}

server_request pack_upload_request(const app_identity& identity, const class_project& project,
                                   std::string_view pack) {
    return {endpoint::pack_upload,
            encode_pack_upload({owner_of_upload(identity, project).upload_name(), pack})};
}

server_request android_finalize_request(const app_identity& identity, const class_project& project) {
    return {endpoint::finalize_android,
            about(identity, project, 'g').field('n', owner_of_upload(identity, project).joined()).text()};
}

server_request public_game_count_request(const server_browsing_state& browsing) {
    return {endpoint::public_game_count, request_body()
                                             .field('v', app_identity::APP_VERSION)
                                             .field('x', browsing.PUBLIC_GAMES_FEATURED)
                                             .field('g', browsing.PUBLIC_GAMES_GENRE)
                                             .field('s', browsing.PUBLIC_GAMES_SANDBOX)
                                             .field('q', browsing.PUBLIC_GAMES_SEARCH)
                                             .text()};
}

server_request public_game_list_request(const server_browsing_state& browsing) {
    return {endpoint::public_game_list, request_body::with_leading_ampersand()
                                            .field('f', browsing.PUBLIC_GAMES_LIMIT)
                                            .field('t', browsing.PUBLIC_GAMES_OFFSET)
                                            .field('v', app_identity::APP_VERSION)
                                            .field('x', browsing.PUBLIC_GAMES_FEATURED)
                                            .field('s', browsing.PUBLIC_GAMES_SANDBOX)
                                            .field('g', browsing.PUBLIC_GAMES_GENRE)
                                            .field('q', browsing.PUBLIC_GAMES_SEARCH)
                                            .text()};
}

}  // namespace brackwind
