// What the app knows of the system that it runs on.
#pragma once

#include <functional>
#include <string>

#include "platform/files/files.h"

namespace brackwind {

inline constexpr int frames_per_second = 60;

enum class system_kind { desktop, android };

struct host_system {
    static constexpr std::string_view android_storage = "/sdcard";

    system_kind kind = system_kind::desktop;
    path working_folder;  // absolute
    float pixels_per_inch = 160;
    // Hands an address to the system's browser.
    std::function<void(const std::string&)> browser;

    bool is_android() const { return kind == system_kind::android; }
    // The shared storage as the user sees it: "/sdcard" on Android, the working folder on the desktop.
    std::string storage_root() const {
        return is_android() ? std::string(android_storage) : working_folder.string();
    }
    // Where a path that the user sees really lies: on Android "/sdcard" is the working folder.
    path real_path(std::string_view shown) const;

    // Only an http or https address is opened.
    void open_link(const std::string& address) const;
};

}  // namespace brackwind
