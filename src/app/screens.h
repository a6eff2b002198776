// The one table that knows every screen's name and who builds it.
#pragma once

#include <string_view>

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

struct screen_entry {
    room id;
    std::string_view name;
    void (*build)(stage&, app_state&);
};

const screen_entry& screen_of(room id);

}  // namespace brackwind
