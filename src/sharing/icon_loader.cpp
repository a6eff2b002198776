#include "sharing/icon_loader.h"

namespace brackwind {

icon_loader::icon_loader(brackwind::stage& stage, std::string name, app_state& app, path folder,
                         std::deque<wanted_icon> wanted)
    : request_object(stage, std::move(name), app), folder_(std::move(folder)), wanted_(std::move(wanted)) {
    fetch_next();
}

void icon_loader::fetch_next() {
    if (wanted_.empty()) return remove();
    device& services = stage().device();
    const plain_file_name& icon_name = wanted_.front().name;
    const path file = folder_ / icon_name;
    services.http.download(game_file_address(icon_name), file, lifetime(),
                           [this, &services, file](download_result result) {
                               if (result == download_result::done)
                                   wanted_.front().row->icon = load_row_icon(services.graphics, file);
                               wanted_.pop_front();
                               fetch_next();
                           });
}

}  // namespace brackwind
