// The part of the display in which a frame differs from the picture that its buffer holds, kept as a few
// rectangles, so that a frame in which little moved is drawn again only there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/images/image.h"

namespace brackwind {

// Empty when they do not meet.
pixel_rect overlap(pixel_rect a, pixel_rect b);
pixel_rect box_around(pixel_rect a, pixel_rect b);
bool is_empty(pixel_rect area);

class changed_region {
public:
    // Nothing of `display` has changed.
    explicit changed_region(pixel_rect display) : display_(display) {}

    // Rectangles that lie near each other are joined, and so are the two that cost least to join once there
    // are more than a few. Once the parts cover more than half the display, the region is the whole of it:
    // drawing it whole is then cheaper than drawing it again part by part.
    void add(pixel_rect area);
    void add(const changed_region& other);
    void add_whole() { parts_.assign(1, display_); }

    bool is_whole() const { return parts_.size() == 1 && parts_.front() == display_; }
    bool empty() const { return parts_.empty(); }
    std::span<const pixel_rect> parts() const { return parts_; }
    pixel_rect display() const { return display_; }

private:
    void join(std::size_t kept, std::size_t taken);

    pixel_rect display_;
    std::vector<pixel_rect> parts_;
};

// Drawings in the order in which a frame sends them, each with its place on the display. Drawings of equal
// hash may be alike; `same` decides.
struct placed_drawing {
    std::size_t hash = 0;
    pixel_rect area;
};

// Pairs the drawings of the frame before with those of the frame now, keeping their order, and adds the place
// of every drawing that has no partner to `changed`. A pixel outside the region is then made by the same
// drawings in the same order in both frames, and so is the same. `same(i, j)` tells whether drawing i before
// is drawing j now. Stops early once the region is whole.
template <class same_drawing>
void add_unpaired(std::span<const placed_drawing> before, std::span<const placed_drawing> now,
                  same_drawing same, changed_region& changed) {
    // How far ahead of a drawing that has changed a partner is looked for: far enough for a caret or a
    // glyph that comes or goes, near enough that a frame unlike the last one costs little to find out.
    constexpr std::size_t reach = 16;
    const auto alike = [&](std::size_t i, std::size_t j) {
        return before[i].hash == now[j].hash && same(i, j);
    };
    const auto unpaired = [&](std::span<const placed_drawing> drawings) {
        for (const placed_drawing& drawing : drawings) changed.add(drawing.area);
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() && j < now.size() && !changed.is_whole()) {
        if (alike(i, j)) {
            ++i;
            ++j;
            continue;
        }
        // The nearest pair ahead that is alike, counting the drawings left out on both sides.
        std::size_t skipped_before = 1;
        std::size_t skipped_now = 1;
        for (std::size_t left_out = 1; left_out <= 2 * reach; ++left_out) {
            bool found = false;
            for (std::size_t a = left_out - std::min(left_out, reach); a <= std::min(left_out, reach); ++a) {
                const std::size_t b = left_out - a;
                if (i + a < before.size() && j + b < now.size() && alike(i + a, j + b)) {
                    skipped_before = a;
                    skipped_now = b;
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
        unpaired(before.subspan(i, skipped_before));
        unpaired(now.subspan(j, skipped_now));
        i += skipped_before;
        j += skipped_now;
    }
    if (changed.is_whole()) return;
    unpaired(before.subspan(std::min(i, before.size())));
    unpaired(now.subspan(std::min(j, now.size())));
}

}  // namespace brackwind
