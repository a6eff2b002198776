/*
 * Keeps each user level's index and name in step with its place in the list. Moving and cloning
 * change the list first and then renumber just the places that were affected. System levels stand
 * in front and are never moved or renamed.
 */
#include "core/project/level_order.h"

#include <algorithm>

#include "platform/base/table.h"

namespace brackwind {

void renumber_levels(record_list<class_level>& levels, int first, int end) {
    for (int position = first; position < std::min(end, static_cast<int>(levels.size())); ++position) {
        class_level& level = *levels[position];
        if (level.system) continue;
        // With four system levels, the level at position 4 gets index 1 and the one at position 6
        // gets index 3.
        level.index = position + 1 - system_level_count;
        level.name = user_level_name(level.index);
    }
}

bool holds_system_levels(const record_list<class_level>& levels) {
    // The size is tested first, so that the range below never reaches past the end of a short
    // list.
    return levels.size() >= system_level_count &&
           std::all_of(levels.begin(), levels.begin() + system_level_count,
                       [](const auto& level) { return level->system; });
}

bool can_move_level(const record_list<class_level>& levels, int position, level_move way) {
    const auto holds_user_level = [&](int place) {
        const auto* const level = find_row(levels, place);
        return level && place >= system_level_count && !(*level)->system;
    };
    return holds_user_level(position) && holds_user_level(position + static_cast<int>(way));
}

void move_level(record_list<class_level>& levels, int position, level_move way) {
    if (!can_move_level(levels, position, way)) return;
    const int first = std::min(position, position + static_cast<int>(way));
    std::swap(levels[first], levels[first + 1]);
    renumber_levels(levels, first, first + 2);
}

class_level& clone_level(project_store& store, const class_level& source) {
    class_level& copy = insert_after(store.levels, source, store.make_level());
    // Every level behind the copy has moved back by one place, so the numbering runs to the end of
    // the list.
    renumber_levels(store.levels, position_of(store.levels, copy), static_cast<int>(store.levels.size()));
    copy.props.copy_from(source.props);
    copy.props.set_prop("level_name", source.props.text("level_name") + "_dup");
    copy.instances = source.instances;
    // The selection came along with the copied instances and is cleared in the copy only.
    for (class_instance& placed : copy.instances) placed.selected = false;
    return copy;
}

}  // namespace brackwind
