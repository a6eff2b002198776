/*
 * Fetches the archive of a listed game, checks that it can be read as that game, and installs its
 * pack and icon. One request object does this work while the user waits. When the install succeeds
 * it adds a second, persistent object that has the server count the download, and then it enters
 * the library. A failed fetch or an unreadable archive gives up before anything is installed.
 */
#include "sharing/game_download.h"

#include "core/storage/wire/game_file_names.h"
#include "core/ui/notices.h"
#include "sharing/answers.h"
#include "sharing/request_object.h"

namespace brackwind {
namespace {

// Made as the browser is left, so it has to outlive its screen.
class download_increase_counter : public request_object {
public:
    download_increase_counter(brackwind::stage& stage, app_state& app, const plain_file_name& game_id)
        : request_object(stage, "download_increase_counter", app) {
        persistent = true;
        after(request_delay, [this, game_id] {
            // The count is sent once and no handler takes the answer. The object then removes
            // itself, as a persistent one does not go with its screen.
            send({.which = endpoint::download_counter, .argument = game_id.text()});
            remove();
        });
    }
};

class download_game_get_file : public request_object {
public:
    download_game_get_file(brackwind::stage& stage, app_state& app, installed_game listed)
        : request_object(stage, "download_game_get_file", app, room::room_open_game),
          game_(std::move(listed)) {
        after(request_delay, [this, &stage] {
            please_wait(stage, true);
            fetch(game_archive_name(game_.id), largest_archive,
                  [this](const answer& archive) { install(archive); });
        });
    }

private:
    void install(const answer& archive) {
        // A missing answer and an archive that does not read as this game both leave this empty,
        // so they end in the same message.
        const auto content = archive ? read_game_archive(*archive, game_) : std::nullopt;
        if (!content) return give_up("Cannot download the requested game.");
        // Only a successful install is counted, but the library is entered either way.
        if (report(stage(), install_game(identity().app_path, game_, content->pack, content->icon)))
            stage().add<download_increase_counter>(app(), game_.id);
        stage().enter(room::room_open_game);
    }

    installed_game game_;
};

}  // namespace

void start_game_download(stage& stage, app_state& app, const installed_game& listed) {
    add_unless_pending<download_game_get_file>(stage, app, listed);
}

}  // namespace brackwind
