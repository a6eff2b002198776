// Keeps a second server out of a folder, where it would take the first one's new files for leftovers.
#pragma once

#include "platform/files/files.h"

namespace brackwind::game_server {

class folder_claim {
public:
    // Makes the folder where it is missing. Throws when that fails, or the folder is claimed already.
    explicit folder_claim(const path& folder);
    folder_claim(const folder_claim&) = delete;
    folder_claim& operator=(const folder_claim&) = delete;
    ~folder_claim();

private:
    int descriptor_ = -1;
};

}  // namespace brackwind::game_server
