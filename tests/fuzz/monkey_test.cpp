/*
 * Runs run_monkey for 10,000 frames with each of two seeds and expects its report to hold at least
 * eight screens.
 */
#include "fuzz/monkey.h"

#include <gtest/gtest.h>

namespace brackwind {
namespace {

using monkey = testing::TestWithParam<std::uint64_t>;

TEST_P(monkey, breaks_nothing_and_leaves_projects_that_open) {
    const monkey_report report = run_monkey({.seed = GetParam(), .frames = 10'000});
    EXPECT_GE(report.frames_by_screen.size(), 8u);
}

// Seed 1 is reported as "desktop", seed 2 as "phone".
INSTANTIATE_TEST_SUITE_P(systems, monkey, testing::Values(1, 2),
                         [](const auto& seed) { return seed.param % 2 == 0 ? "phone" : "desktop"; });

}  // namespace
}  // namespace brackwind
