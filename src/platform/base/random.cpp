#include "platform/base/random.h"

#include <chrono>

namespace brackwind {

random_generator random_generator::from_clock() {
    return random_generator(std::chrono::system_clock::now().time_since_epoch().count());
}

int random_generator::between(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double random_generator::fraction() {
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

// A counter with an odd stride, its bits stirred by two rounds of shifting and multiplying.
std::uint64_t random_generator::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace brackwind
