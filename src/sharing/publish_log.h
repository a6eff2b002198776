// What the publish screen shows: the steps so far, and how much of the pack has been sent.
#pragma once

#include <string>
#include <vector>

#include "core/ui/kept_in_view.h"

namespace brackwind {

class publish_game_log : public screen_object, public kept_in_view {
public:
    publish_game_log(brackwind::stage& stage, std::string_view title);

    void draw(painter& paint) const override;
    std::vector<rect> areas_kept_in_view() const override;

    std::vector<std::string> log;  // its lines
    int maxpart = 0;
    int part = 0;  // data parts sent so far, the one that awaits its answer included
    bool completed = false;

private:
    void draw_progress(painter& paint) const;
};

}  // namespace brackwind
