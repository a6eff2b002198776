/*
 * Checks that the state an editor keeps beside each level instance stays with that instance while
 * the list grows and shrinks. Distinct set-up counts tag the entries, so a pairing that slipped by
 * one place would show.
 */
#include "level_editor/plan_instances.h"

#include <gmock/gmock.h>

namespace brackwind {
namespace {

using testing::ElementsAre;

// Each instance's x beside the set-up count that the editor keeps for it.
std::vector<std::pair<double, int>> pairs_of(const plan_instances& instances) {
    std::vector<std::pair<double, int>> pairs;
    for (std::size_t position = 0; position < instances.size(); ++position)
        pairs.emplace_back(instances.placed(position).x, instances.shown(position).frames_to_set_up);
    return pairs;
}

TEST(plan_instances, each_instance_keeps_its_own_editor_state_through_appends_and_removals) {
    std::vector<class_instance> level_list{{.x = 1}, {.x = 2}};
    plan_instances instances(level_list);
    instances.shown(1).frames_to_set_up = 20;
    instances.append({.x = 3}, {.frames_to_set_up = 30});
    instances.append({.x = 4}, {.frames_to_set_up = 40});

    // Drops the first and third of x 1, 2, 3 and 4, so both survivors change position; 20 must
    // stay with 2, and 40 with 4.
    instances.erase_if([](const class_instance& placed) { return placed.x == 1 || placed.x == 3; });

    EXPECT_THAT(pairs_of(instances), ElementsAre(std::pair{2.0, 20}, std::pair{4.0, 40}));
    ASSERT_EQ(level_list.size(), 2u);
    EXPECT_EQ(level_list[1].x, 4);
}

}  // namespace
}  // namespace brackwind
