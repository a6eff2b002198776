// Off-screen pictures whose memory is given back while the app is paused.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/graphics/texture.h"

namespace brackwind {

class surface {
public:
    // A surface that does not exist.
    surface() = default;

    bool exists() const { return picture_ && *picture_; }
    // Empty once the surface is lost, so that drawing it draws nothing.
    texture picture() const { return picture_ ? *picture_ : texture(); }

    // Lets `paint` change the pixels, as an image&. Does nothing to a surface that does not exist.
    template <class function>
    void draw_into(function paint) {
        if (!exists()) return;
        image pixels = picture_->pixels();
        paint(pixels);
        *picture_ = texture(std::move(pixels), picture_->filter());
    }

private:
    friend class graphics_memory;
    std::shared_ptr<texture> picture_;
};

class graphics_memory {
public:
    surface make_surface(image pixels, sampling filter = sampling::hard);
    // The app was paused: every surface is lost, and so may be the picture on show. Whoever keeps pictures
    // for the display is told at once, so that nothing on show holds a lost surface's memory while paused.
    void lose_surfaces();
    int losses() const { return losses_; }
    // `forget` is called on each loss until `owner` stops listening.
    void listen_for_losses(const void* owner, std::function<void()> forget) {
        listeners_.emplace_back(owner, std::move(forget));
    }
    void stop_listening(const void* owner) {
        std::erase_if(listeners_, [&](const auto& listener) { return listener.first == owner; });
    }

    // Has the renderer release its copies of all textures and meshes; they are loaded again when next drawn.
    void clean_textures() { ++cleanings_; }
    int cleanings() const { return cleanings_; }

private:
    std::vector<std::weak_ptr<texture>> surfaces_;
    std::vector<std::pair<const void*, std::function<void()>>> listeners_;
    int cleanings_ = 0;
    int losses_ = 0;
};

}  // namespace brackwind
