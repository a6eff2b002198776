// Bytes as decimal numbers with dashes, the form in which packs and icons travel to the game server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brackwind {

// 7-0-255, as in the parts of a pack.
std::string dashed_byte_text(std::string_view bytes);
// 7-0-255-, as in a game's icon.
std::string icon_text(std::string_view bytes);
// Reads either form. Nothing unless every number is one of 0 to 255.
std::optional<std::string> parse_dashed_bytes(std::string_view text);

}  // namespace brackwind
