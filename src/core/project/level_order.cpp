#include "core/project/level_order.h"

#include <algorithm>

namespace brackwind {

void renumber_levels(record_list<class_level>& levels, int first, int end) {
    for (int position = first; position < std::min(end, static_cast<int>(levels.size())); ++position) {
        class_level& level = *levels[position];
        if (level.system) continue;
        level.index = position + 1 - system_level_count;
        level.name = user_level_name(level.index);
    }
}

}  // namespace brackwind
