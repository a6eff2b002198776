/*
 * Works through a queue of wanted icons: each answer, good or bad, drops the front entry and
 * starts the next fetch, and an empty queue removes the object.
 */
#include "sharing/icon_loader.h"

#include "core/storage/installed_games.h"

namespace brackwind {

icon_loader::icon_loader(brackwind::stage& stage, std::string name, app_state& app, path folder,
                         std::deque<wanted_icon> wanted)
    : request_object(stage, std::move(name), app), folder_(std::move(folder)), wanted_(std::move(wanted)) {
    fetch_next();
}

void icon_loader::fetch_next() {
    if (wanted_.empty()) return remove();
    fetch(wanted_.front().name, largest_icon, [this](const answer& bytes) {
        const path file = folder_ / wanted_.front().name;
        // The row's draw function shares this content, so the icon appears without the list being
        // rebuilt.
        if (bytes && save_icon(file, *bytes))
            wanted_.front().row->icon = load_row_icon(stage().device().graphics, file);
        wanted_.pop_front();
        fetch_next();
    });
}

}  // namespace brackwind
