// A picture that can be drawn. It is plain shared data: the renderer keeps a copy in video memory while it
// lives.
#pragma once

#include <memory>

#include "platform/images/image.h"

namespace brackwind {

enum class sampling { hard, smooth };

class texture {
public:
    // No picture: drawing it draws nothing.
    texture() = default;
    explicit texture(image pixels, sampling filter = sampling::hard)
        : pixels_(std::make_shared<const image>(std::move(pixels))), filter_(filter) {}

    explicit operator bool() const { return pixels_ != nullptr; }
    // An empty image when there is no picture.
    const image& pixels() const {
        static const image none;
        return pixels_ ? *pixels_ : none;
    }
    const std::shared_ptr<const image>& shared_pixels() const { return pixels_; }
    sampling filter() const { return filter_; }

private:
    std::shared_ptr<const image> pixels_;
    sampling filter_ = sampling::hard;
};

}  // namespace brackwind
