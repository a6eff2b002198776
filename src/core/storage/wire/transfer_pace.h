// How long a transfer between the app and the game server may take. The app gives a phone's upload this
// long before it gives up, and its HTTP client gives up on any request after `stall` without a byte
// (`http_limits` in the platform layer, which cannot see this, holds the same figure, and the publish steps
// check that the two agree). The server cuts no body and no answer sooner, so a slow link that the app still
// waits for is never cut from the other end.
#pragma once

#include <chrono>
#include <cstddef>

namespace brackwind {

struct transfer_pace {
    // For connecting and a slow start, before the rate counts.
    std::chrono::milliseconds grace{30'000};
    // The least that a whole transfer must keep on average, after the grace.
    std::size_t bytes_a_second = std::size_t{16} << 10;
    // The longest that a transfer may go without a byte moving.
    std::chrono::milliseconds stall{15'000};

    // How long a transfer of that many bytes may take in all.
    constexpr std::chrono::milliseconds whole(std::size_t bytes) const {
        return grace + std::chrono::milliseconds(bytes * 1000 / bytes_a_second);
    }
};

inline constexpr transfer_pace protocol_pace{};

}  // namespace brackwind
