// The picture for games without an icon.
#pragma once

#include <string_view>

namespace brackwind::game_server {

// The bytes of missing_icon.png, which the build puts into the program.
std::string_view missing_icon();

}  // namespace brackwind::game_server
