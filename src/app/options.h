// What the command line tells the app.
#pragma once

#include <string>

#include "platform/system/host_system.h"

namespace brackwind {

struct app_options {
    std::string dir = ".";
    bool phone = false;
    std::string server = "localhost:8470";

    host_system system() const {
        path folder = std::filesystem::absolute(dir).lexically_normal();
        if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
        return {phone ? system_kind::android : system_kind::desktop, folder};
    }

    // The app and the driver take the same options, each into its own parser.
    template <class parser>
    void add_to(parser& command_line) {
        command_line.add_option("--dir", dir, "The working folder, where all data is kept")
            ->type_name("FOLDER");
        command_line.add_flag("--phone", phone,
                              "Behave as on an Android phone, with the working folder as /sdcard");
        command_line.add_option("--server", server, "The game server")
            ->type_name("HOST:PORT")
            ->envname("BRACKWIND_SERVER")
            ->capture_default_str();
    }
};

}  // namespace brackwind
