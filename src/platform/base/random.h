// A small generator that gives the same numbers for the same seed on every machine.
#pragma once

#include <cstdint>

namespace brackwind {

class random_generator {
public:
    explicit random_generator(std::uint64_t seed) : state_(seed) {}
    static random_generator from_clock();

    // A whole number from `low` to `high`, both included.
    int between(int low, int high);
    // A number from 0 up to, but not including, 1.
    double fraction();

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace brackwind
