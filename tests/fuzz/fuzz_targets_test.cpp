#include <gtest/gtest.h>

#include "fuzz/fuzz_target.h"
#include "platform/files/files.h"

namespace brackwind {
namespace {

using fuzzing = testing::TestWithParam<std::size_t>;

// A seed that is turned away at the door would leave its fuzzer running for nothing.
TEST_P(fuzzing, the_seeds_get_in_and_the_inputs_that_found_faults_are_harmless) {
    const named_fuzz_target& named = fuzz_targets[GetParam()];
    const auto target = named.make();
    for (const std::string& seed : target->seeds()) EXPECT_TRUE(target->run(seed)) << seed.substr(0, 80);

    const path cases = path(FUZZ_CASES) / named.name;
    for (const std::string& name : list_files(cases))
        EXPECT_NO_THROW(target->run(read_file(cases / name).value())) << name;
}

INSTANTIATE_TEST_SUITE_P(targets, fuzzing, testing::Range(std::size_t{0}, std::size(fuzz_targets)),
                         [](const auto& each) { return std::string(fuzz_targets[each.param].name); });

}  // namespace
}  // namespace brackwind
