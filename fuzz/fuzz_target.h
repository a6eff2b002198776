// The five ways in which a stranger's bytes reach the app or the server.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/random.h"

namespace brackwind {

class fuzz_target {
public:
    // The fuzzer's own way to change bytes, which knows no format.
    using byte_mutator = std::string (*)(std::string bytes);

    virtual ~fuzz_target() = default;

    // Sound inputs, from which the fuzzer starts.
    virtual std::vector<std::string> seeds() = 0;
    // Gives whether the input got past every check of its form, as each seed must. A fault that no sanitizer
    // would see is thrown.
    virtual bool run(std::string_view input) = 0;
    virtual std::string mutated(std::string input, random_generator& /*random*/, byte_mutator blindly) {
        return blindly(std::move(input));
    }
};

std::unique_ptr<fuzz_target> make_pack_target();
std::unique_ptr<fuzz_target> make_model_target();
std::unique_ptr<fuzz_target> make_answers_target();
std::unique_ptr<fuzz_target> make_requests_target();
std::unique_ptr<fuzz_target> make_pictures_target();

struct named_fuzz_target {
    std::string_view name;  // also that of its folder under `cases`
    std::unique_ptr<fuzz_target> (*make)();
};

inline constexpr named_fuzz_target fuzz_targets[] = {
    {"pack", make_pack_target},         {"model", make_model_target},       {"answers", make_answers_target},
    {"requests", make_requests_target}, {"pictures", make_pictures_target},
};

inline void insist(bool holds, std::string_view promise) {
    if (!holds) throw std::logic_error(std::string("not so: ").append(promise));
}

}  // namespace brackwind
