// What the mixer asks of the sound device when it makes its context.
#pragma once

#include <span>
#include <vector>

namespace brackwind {

// The given format (pairs of name and value, without the closing 0), with the output limiter asked for
// and the list closed. The limiter is asked for, not left to the device's defaults, which differ by
// output format: the levels are set to stay below it in ordinary play, and it catches only a crowd beyond.
std::vector<int> context_attributes(std::span<const int> format);

}  // namespace brackwind
