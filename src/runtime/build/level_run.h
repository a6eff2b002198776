// The screen object that plays and shows a built level.
#pragma once

#include "platform/stage/screen_object.h"
#include "runtime/build/level_view.h"

namespace brackwind {

struct app_state;

class level_run : public screen_object {
public:
    level_run(brackwind::stage& stage, app_state& app);

    void draw_view(painter& paint, const viewpoint& view) const;

private:
    app_state& app_;
};

}  // namespace brackwind
