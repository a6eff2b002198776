// The six tiles of an animation, stored as one text such as "12,13,14,-1,-1,-1".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brackwind {

// An empty slot holds -1.
using frame_list = std::array<int, 6>;

frame_list read_frame_list(std::string_view text);
std::string frame_list_text(const frame_list& frames);

}  // namespace brackwind
