// Fetches the icons of a list's rows from the game server, one at a time.
#pragma once

#include <deque>
#include <memory>

#include "core/ui/list_looks.h"
#include "sharing/request_object.h"

namespace brackwind {

struct wanted_icon {
    plain_file_name name;
    std::shared_ptr<row_content> row;
};

class icon_loader : public request_object {
public:
    // The files stay in `folder`. A row whose icon cannot be had goes without.
    icon_loader(brackwind::stage& stage, std::string name, app_state& app, path folder,
                std::deque<wanted_icon> wanted);

private:
    void fetch_next();

    path folder_;
    std::deque<wanted_icon> wanted_;
};

}  // namespace brackwind
