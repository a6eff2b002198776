#include "platform/graphics/changed_region.h"

#include <cstdint>

namespace brackwind {
namespace {

// Beyond so many parts, each part drawn again costs more in sent drawings than it saves in pixels.
constexpr std::size_t most_parts = 6;
// Two parts are joined when the box around both is no more than this many pixels larger than they are: the
// glyphs of a line, the pieces of one control.
constexpr std::int64_t joined_waste = 48 * 48;

std::int64_t area_of(pixel_rect area) {
    return std::int64_t{area.w} * area.h;
}

// What joining two parts adds to the pixels drawn.
std::int64_t waste_of_joining(pixel_rect a, pixel_rect b) {
    return area_of(box_around(a, b)) - area_of(a) - area_of(b) + area_of(overlap(a, b));
}

}  // namespace

pixel_rect box_around(pixel_rect a, pixel_rect b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

bool is_empty(pixel_rect area) {
    return area.w <= 0 || area.h <= 0;
}

pixel_rect overlap(pixel_rect a, pixel_rect b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

void changed_region::add(pixel_rect area) {
    area = overlap(area, display_);
    if (is_empty(area) || is_whole()) return;
    for (const pixel_rect part : parts_) {
        if (overlap(part, area) == area) return;
    }
    parts_.push_back(area);
    // The new part may join one, and what they make another.
    for (std::size_t joined = parts_.size() - 1;;) {
        std::size_t partner = parts_.size();
        for (std::size_t other = 0; other < parts_.size() && partner == parts_.size(); ++other) {
            if (other != joined && waste_of_joining(parts_[joined], parts_[other]) <= joined_waste)
                partner = other;
        }
        if (partner == parts_.size()) break;
        join(partner, joined);
        joined = partner < joined ? partner : partner - 1;
    }
    while (parts_.size() > most_parts) {
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        for (std::size_t a = 0; a < parts_.size(); ++a) {
            for (std::size_t b = a + 1; b < parts_.size(); ++b) {
                if (waste_of_joining(parts_[a], parts_[b]) <
                    waste_of_joining(parts_[cheapest.first], parts_[cheapest.second]))
                    cheapest = {a, b};
            }
        }
        join(cheapest.first, cheapest.second);
    }
    std::int64_t covered = 0;
    for (const pixel_rect part : parts_) covered += area_of(part);
    if (2 * covered > area_of(display_)) add_whole();
}

void changed_region::add(const changed_region& other) {
    for (const pixel_rect part : other.parts()) add(part);
}

// `taken` is removed, so the places after it move down by one.
void changed_region::join(std::size_t kept, std::size_t taken) {
    parts_[kept] = box_around(parts_[kept], parts_[taken]);
    parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(taken));
}

}  // namespace brackwind
