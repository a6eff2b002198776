// A text that a game's author wrote, made ready to be drawn.
#pragma once

#include "platform/base/text.h"

namespace brackwind {

// "#" breaks the line. A stranger's text may be of any length, so it ends after more than a screen can hold.
inline std::string drawable_game_text(std::string_view text) {
    constexpr std::size_t most_bytes = 2048;
    return with_line_breaks(text.substr(0, most_bytes));
}

}  // namespace brackwind
