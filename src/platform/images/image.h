// Pixels in memory, row by row from the top.
#pragma once

#include <span>
#include <vector>

#include "platform/base/color.h"

namespace brackwind {

struct pixel_rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    friend constexpr bool operator==(pixel_rect, pixel_rect) = default;
};

class image {
public:
    image() = default;
    image(int width, int height, color fill = transparent);

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const color> pixels() const { return pixels_; }
    std::span<color> pixels() { return pixels_; }

    // Outside the image, pixels read as transparent and writes are dropped.
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    color at(int x, int y) const { return contains(x, y) ? pixels_[y * width_ + x] : transparent; }
    void plot_color(int x, int y, color value) {
        if (contains(x, y)) pixels_[y * width_ + x] = value;
    }

    // Replace pixels, alpha included.
    void fill(pixel_rect area, color value);
    void paste(const image& source, int x, int y);
    // Lays `source` over what is there, by its alpha.
    void blend(const image& source, int x, int y);

    image cropped(pixel_rect area) const;
    // Hard pixels along an axis that grows, averages along one that shrinks.
    image stretched(int width, int height) const;

    friend bool operator==(const image&, const image&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<color> pixels_;
};

}  // namespace brackwind
