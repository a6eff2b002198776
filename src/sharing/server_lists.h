// What the screens that list the game server's games and videos have in common.
#pragma once

#include "core/ui/drag_list.h"

namespace brackwind {

// Told when a list of games comes back as something other than JSON.
inline constexpr const char* no_game_list_text = "Unable to get the game list.";

// The public games and the videos scroll at twice the pace of the finger, never by a drag along the left
// edge, and down to where their last row stands this far below the top of the list.
inline constexpr float server_list_height = 480;

constexpr drag_list_options fast_server_list(rect window = drag_list_options{}.window) {
    return {.window = window, .speed = 2, .still_margin = 250};
}

}  // namespace brackwind
