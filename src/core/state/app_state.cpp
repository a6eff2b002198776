#include "core/state/app_state.h"
#include "core/storage/wire/endpoints.h"

namespace brackwind {

void start_up(app_state& app, const host_system& system, random_generator& random) {
    app_identity& identity = app.app_identity;
    identity.SERVER_URL = app.server_host + std::string(server_root);
    identity.app_path = {system.is_android() ? system.real_path("/sdcard/Brackwind") : system.working_folder};

    // A folder that cannot be written shows itself at the first save; playing needs none of these files.
    (void)prepare_app_folder(identity.app_path, random);
    identity.USER_ID = read_rating_id(identity.app_path);
    device_record record = read_device_record(identity.app_path);
    identity.DEVELOPER_NAME = std::move(record.developer_name);
    identity.DEVELOPER_UID = std::move(record.developer_uid);
    app.app_settings = read_app_settings(identity.app_path);
    app.folder_browser_state.current_path = system.storage_root();
}

void snd(audio& output, const game_run_state& game, const sound& played) {
    if (game.game_sounds) output.play(played);
}

}  // namespace brackwind
