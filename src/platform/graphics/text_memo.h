// The quads of the texts drawn lately, so that a text drawn again just as before is not laid out anew: most
// screens show the same texts in frame after frame, and laying out a text costs far more than finding it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/graphics/renderer.h"

namespace brackwind {

// Everything that a text's quads are made from beside the text itself: how it is drawn, its place, its style
// and the view, each number by its bits.
using text_setting = std::array<std::uint32_t, 22>;

class text_memo {
public:
    // The corners of the quads, four by four, that were made for this text and setting, if they are still
    // known. Each text found or kept in a frame is known in the next one.
    const std::vector<flat_vertex>* find(std::string_view text, const text_setting& setting);
    void keep(std::string_view text, const text_setting& setting, std::span<const flat_vertex> corners);

    // Lets go of what was not found or kept in the frame that ends, once that is much.
    void end_frame();
    // What is known no longer shows what it did, as when the atlas starts over.
    void clear();

    std::size_t size() const { return entries_.size(); }
    // How many texts were found since the memo was made.
    std::size_t found() const { return found_; }

private:
    struct entry {
        std::string text;
        text_setting setting;
        std::vector<flat_vertex> corners;
        std::uint64_t last_frame = 0;
    };

    std::unordered_map<std::size_t, entry> entries_;
    std::uint64_t frame_ = 1;
    std::size_t used_ = 0;  // in this frame
    std::size_t found_ = 0;
};

}  // namespace brackwind
