/*
 * Turns the text of an animation's tiles into numbers and back, slot by slot, so the order of the
 * tiles is kept.
 */
#include "core/project/frame_list.h"

#include "platform/base/text.h"

namespace brackwind {

frame_list read_frame_list(std::string_view text) {
    frame_list frames{};
    for (int slot = 0; int& tile : frames) tile = to_whole(read_number(string_extract(text, ",", slot++)));
    return frames;
}

std::string frame_list_text(const frame_list& frames) {
    std::string text;
    // Only the first tile finds the text empty, so no comma leads or trails.
    for (const int tile : frames) text.append(text.empty() ? "" : ",").append(std::to_string(tile));
    return text;
}

}  // namespace brackwind
