/*
 * Hands out surfaces while remembering their pictures weakly, so that a loss can empty those still
 * in use and then tell the listeners.
 */
#include "platform/graphics/surface.h"

namespace brackwind {

surface graphics_memory::make_surface(image pixels, sampling filter) {
    std::erase_if(surfaces_, [](const auto& known) { return known.expired(); });
    surface made;
    made.picture_ = std::make_shared<texture>(std::move(pixels), filter);
    surfaces_.push_back(made.picture_);
    return made;
}

void graphics_memory::lose_surfaces() {
    for (const auto& known : surfaces_) {
        // Overwritten in place, so every copy of the surface sees the loss.
        if (const auto picture = known.lock()) *picture = texture();
    }
    surfaces_.clear();
    ++losses_;
    for (const auto& [owner, forget] : listeners_) forget();
}

}  // namespace brackwind
