// Everything that lives beyond one screen. A restart is a new one of these.
#pragma once

#include <string>

#include "core/project/project_store.h"
#include "core/project/system_tables.h"
#include "core/state/editor_states.h"
#include "core/state/run_states.h"
#include "core/state/sprite_editor_state.h"
#include "core/storage/app_files.h"
#include "platform/system/host_system.h"

namespace brackwind {

struct app_identity {
    static constexpr std::string_view APP_VERSION = "7";

    std::string SERVER_URL;  // the host and "/brackwind"
    app_folder app_path;
    std::string USER_ID;  // sent with ratings
    std::string DEVELOPER_NAME;
    std::string DEVELOPER_UID{unregistered_developer};  // a secret: never shown or logged

    bool is_registered() const { return DEVELOPER_UID != unregistered_developer; }
    // `request_path` begins with "/".
    std::string server_address(std::string_view request_path) const {
        return ("http://" + SERVER_URL).append(request_path);
    }
};

struct touch_state {
    int touch_drag = 0;  // frames of the current press in which the pointer moved

    bool is_tap() const { return touch_drag < 5; }
};

struct server_browsing_state {
    static constexpr int PUBLIC_GAMES_LIMIT_DEFAULT = 20;

    int PUBLIC_GAMES_LIMIT = PUBLIC_GAMES_LIMIT_DEFAULT;
    int PUBLIC_GAMES_COUNT = 0;
    int PUBLIC_GAMES_OFFSET = 0;
    bool PUBLIC_GAMES_FEATURED = true;
    bool PUBLIC_GAMES_SANDBOX = false;
    std::string PUBLIC_GAMES_GENRE{fps_genre};
    std::string PUBLIC_GAMES_SEARCH;
};

struct app_state {
    app_state(uid_maker& ids, std::string server_host)
        : server_host(std::move(server_host)), project_store(ids) {}

    std::string server_host;

    brackwind::app_identity app_identity;
    brackwind::app_settings app_settings;
    brackwind::touch_state touch_state;
    brackwind::folder_browser_state folder_browser_state;
    brackwind::project_store project_store;
    brackwind::system_tables system_tables;
    brackwind::editor_selection editor_selection;
    brackwind::picker_callback_state picker_callback_state;
    brackwind::scroll_memory scroll_memory;
    brackwind::sprite_editor_state sprite_editor_state;
    brackwind::level_editor_state level_editor_state;
    brackwind::model_maker_state model_maker_state;
    brackwind::song_maker_state song_maker_state;
    brackwind::game_run_state game_run_state;
    brackwind::level_build_state level_build_state;
    brackwind::server_browsing_state server_browsing_state;
};

// Makes the app's folders and files where missing and reads them into a new state. It reports nothing.
void start_up(app_state& app, const host_system& system, random_generator& random);

// Plays a sound once, unless game sounds are switched off.
void snd(audio& output, const game_run_state& game, const sound& played);

}  // namespace brackwind
