/*
 * Maps a path under the shown storage root into the working folder, and passes web addresses to
 * the browser callback.
 */
#include "platform/system/host_system.h"

#include "platform/base/text.h"

namespace brackwind {

path host_system::real_path(std::string_view shown) const {
    if (!is_android() || !shown.starts_with(android_storage)) return shown;
    // With working folder /data/app, "/sdcard/a.png" becomes "/data/app/a.png".
    return working_folder.string().append(shown.substr(android_storage.size()));
}

void host_system::open_link(const std::string& address) const {
    const std::string lower = lower_case(address);
    const bool is_web = lower.starts_with("http://") || lower.starts_with("https://");
    if (is_web && !has_control_characters(address) && browser) browser(address);
}

}  // namespace brackwind
