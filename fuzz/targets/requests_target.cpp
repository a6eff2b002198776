// Requests to the game server. An input that begins with "/" is a conversation with a new server: requests
// between "|", each a path below the server's root, a blank and a body, in which "@" stands for a registered
// developer's id and a text in braces for its Base64 form. Any other input is sent to a socket as it is.
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/storage/wire/dashed_bytes.h"
#include "core/storage/wire/game_file_names.h"
#include "core/storage/wire/game_pack.h"
#include "fuzz/fuzz_target.h"
#include "platform/base/text.h"
#include "platform/codecs/base64.h"
#include "platform/codecs/digest.h"
#include "server/game_service.h"
#include "server/running_server.h"
#include "sharing/answers.h"
#include "support/scratch_folder.h"

namespace brackwind {
namespace {

using game_server::game_service;

// Asks for up to 100 games from offset 0 with both filters off. The service grants no larger page,
// so check_public_games looks at the hundred games with the highest numbers and no further.
constexpr std::string_view list_everything = "f={100}&t={0}&x={0}&s={0}&q=";

std::string target_of(endpoint which, std::string_view argument = "") {
    return std::string(server_root) + endpoint_path(which, argument);
}

// Marks in `opened` where a braced text began in the output, and at the closing brace swaps all
// that came since for its Base64 form. An "@" is replaced first, so with the id "ab" the text
// "{@_7}" becomes the Base64 of "ab_7". A "}" without an opening brace is kept, while a "{" that
// is never closed vanishes and leaves its text plain.
std::string expanded(std::string_view body, std::string_view developer) {
    std::string text;
    std::size_t opened = text.npos;
    for (const char byte : body) {
        if (byte == '@') {
            text += developer;
        } else if (byte == '{') {
            // An offset into the output, not into the body, since the replacements before it have
            // changed lengths. Braces do not nest: a second "{" moves the start, so "{a{b}" gives
            // "a" and then the Base64 of "b".
            opened = text.size();
        } else if (byte == '}' && opened != text.npos) {
            text = text.substr(0, opened) + base64_encode(text.substr(opened));
            opened = text.npos;
        } else {
            text += byte;
        }
    }
    return text;
}

// Holds the server to one rule whatever the conversation did: a game that it lists can also be
// fetched, matches its record and has a pack that decodes.
void check_public_games(game_service& service) {
    const auto list = service.post(target_of(endpoint::public_game_list), expanded(list_everything, ""));
    const auto games = read_public_games(list.value()).items;
    insist(games.has_value(), "the public games can be listed");
    for (const public_game& game : *games) {
        const auto archive =
            service.get(target_of(endpoint::game_file, game_archive_name(game.record.id).text()));
        const auto content = read_game_archive(archive.value_or(""), game.record);
        insist(content && !decode_pack(content->pack).broken, "a listed game can be downloaded");
    }
}

// Each conversation gets its own folder and service, so no input depends on the ones run before
// it. The folder is declared first and is therefore destroyed last, after the service that keeps
// its database there.
bool converse(std::string_view requests) {
    const scratch_folder folder;
    game_service service(folder.path());
    const std::string developer =
        service.post(target_of(endpoint::register_device), expanded("u={new}&n={Ann}", "")).value();

    bool all_granted = true;
    for (const std::string_view request : split(requests, '|')) {
        // Only the first blank divides a request, so a body may hold more of them. The blank also
        // chooses the method: "/video_tutorials.php " is posted with an empty body, while
        // "/gamesdata/i1.png" has no blank and is fetched.
        const std::size_t blank = request.find(' ');
        const std::string target = std::string(server_root).append(request.substr(0, blank));
        const auto answer = blank == request.npos
                                ? service.get(target)
                                : service.post(target, expanded(request.substr(blank + 1), developer));
        // No answer at all counts as a refusal too. The loop goes on after one, so that later
        // requests still meet the state that the earlier ones left.
        all_granted &= answer && *answer != answer_failed;
    }
    check_public_games(service);
    return all_granted;
}

// Gives all that the server sent before it closed the connection.
std::string exchange(int port, std::string_view bytes) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    insist(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
           "the server takes connections");
    // The server may hang up before everything is sent. Without the flag that would raise SIGPIPE
    // and end the whole process, where now only the send fails.
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // The server waits for the rest of a request that is cut short, and answers nobody who has hung up.
    const int patience_ms = bytes.ends_with("\r\n\r\n") ? 1000 : 1;
    pollfd answered{connection, POLLIN};
    // When nothing came in time, closing the sending half tells the server that no more will
    // follow, while the receiving half stays open for its answer.
    if (poll(&answered, 1, patience_ms) == 0) shutdown(connection, SHUT_WR);

    std::string answer;
    char buffer[4096];
    for (ssize_t count = 0; (count = recv(connection, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, count);
    close(connection);
    return answer;
}

// Conversations call a service directly and start afresh, while raw inputs all go to the one
// server that lives as long as the target.
class requests_target : public fuzz_target {
public:
    std::vector<std::string> seeds() override {
        const pack_entry files[] = {{plain_file_name::from("a.dat").value(), "1\n"}};
        const std::string pack = encode_pack(files).value();
        const std::string details =
            "/cleanup_game.php u={@}&f={p}|/upload_game.php u={@}&n={Maze}&f={p}&g={fps}&m={" +
            md5_hex(pack) + "}&i={1-2-}&v={7}|";
        // The whole pack travels as part number 0. Its dashed text stands outside braces because
        // the service reads this field raw, not as Base64.
        const std::string in_parts = details +
                                     "/upload_game_data.php u={@}&f={p}&c={0}&d=" + dashed_byte_text(pack) +
                                     "|/finalize_game_upload.php u={@}&f={p}|";
        // The pack's bytes stand in the body as they are, so a "|", "@" or "{" among them would be
        // taken for a mark of the conversation.
        const std::string whole = details + "/upload_project.php {@_7}\n" + pack +
                                  "|/finalize_game_upload_android.php u={@}&f={p}&n={@_7}|";
        return {
            in_parts + "/rategame.php?a=rate u={R}&g={1}&s={5}|/game_downloaded.php?gid=1 |/gamesdata/i1.png",
            whole + "/modify_game_state.php u={@}&f={p}&s={0}|/my_published_games.php u={@}",
            in_parts + whole + "/gamesdata/_w1.zip|/delete_game.php u={@}&f={p}",
            "/public_games.php?m=count x={1}&s={0}&q={a%}|/public_games.php?m=list " +
                std::string(list_everything),
            "/register_device.php u={@}&n={Bo}|/video_tutorials.php |/check_version.txt ",
            "GET /brackwind/gamesdata/missing_icon HTTP/1.1\r\nHost: a\r\nRange: bytes=0-1,5-\r\n"
            "Accept-Encoding: gzip, br\r\n\r\n",
            "POST /brackwind/check_version.txt HTTP/1.1\r\nContent-Length: 3\r\ncontent-length:  3 "
            "\r\n\r\nu=a",
            "POST /brackwind/upload_project.php HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\n"
            "Content-Encoding: identity\r\nExpect: 100-continue\r\nContent-Length: 5\r\n\r\na\r\n\r\n",
        };
    }

    bool run(std::string_view input) override {
        if (input.starts_with('/')) return converse(input);
        return exchange(server_.address().port, input).find("HTTP/1.1 200") != std::string::npos;
    }

private:
    // Declared before the server, which is thus destroyed first and has its folder for as long as
    // it runs.
    scratch_folder folder_;
    game_server::running_server server_{folder_.path()};
};

}  // namespace

std::unique_ptr<fuzz_target> make_requests_target() {
    return std::make_unique<requests_target>();
}

}  // namespace brackwind
