#include "platform/graphics/text_memo.h"

#include <algorithm>
#include <functional>

namespace brackwind {
namespace {

std::size_t hash_of(std::string_view text, const text_setting& setting) {
    std::size_t hash = std::hash<std::string_view>{}(text);
    for (const std::uint32_t word : setting) hash ^= word + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
    return hash;
}

}  // namespace

const std::vector<flat_vertex>* text_memo::find(std::string_view text, const text_setting& setting) {
    const auto known = entries_.find(hash_of(text, setting));
    if (known == entries_.end()) return nullptr;
    entry& found = known->second;
    // Two texts of the same hash share a place; the one found may be the other.
    if (found.setting != setting || found.text != text) return nullptr;
    ++found_;
    if (std::exchange(found.last_frame, frame_) != frame_) ++used_;
    return &found.corners;
}

void text_memo::keep(std::string_view text, const text_setting& setting,
                     std::span<const flat_vertex> corners) {
    entry& kept = entries_[hash_of(text, setting)];
    kept.text.assign(text);
    kept.setting = setting;
    kept.corners.assign(corners.begin(), corners.end());
    if (std::exchange(kept.last_frame, frame_) != frame_) ++used_;
}

void text_memo::end_frame() {
    // A screen whose texts change in every frame, as a list does while it scrolls, leaves many behind.
    constexpr std::size_t spare = 64;
    if (entries_.size() > 2 * used_ + spare)
        std::erase_if(entries_, [&](const auto& each) { return each.second.last_frame < frame_; });
    ++frame_;
    used_ = 0;
}

void text_memo::clear() {
    entries_.clear();
    used_ = 0;
}

}  // namespace brackwind
