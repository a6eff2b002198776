/*
 * Fills, pastes, blends, crops and resizes pixels in memory. Writes go through one loop that clips
 * the area to the target, so an area may lie partly or wholly outside it. Blending and stretching
 * share one alpha-weighted sum and differ in what they weigh and in the divisor that turns the
 * total weight back into alpha.
 */
#include "platform/images/image.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace brackwind {
namespace {

// Averages colours by their alpha, so that what cannot be seen tints nothing.
struct weighted_sum {
    std::uint64_t r = 0, g = 0, b = 0, weight = 0;

    void add(color c, std::uint64_t by) {
        r += c.r * by;
        g += c.g * by;
        b += c.b * by;
        weight += by;
    }
    // `weight_per_alpha` is the weight behind one step of the resulting alpha. Half the divisor is
    // added to round to nearest, and zero weight returns early because the colours are divided by
    // it.
    color average(std::uint64_t weight_per_alpha) const {
        if (weight == 0) return transparent;
        auto share = [](std::uint64_t sum, std::uint64_t of) {
            return static_cast<std::uint8_t>((sum + of / 2) / of);
        };
        return {share(r, weight), share(g, weight), share(b, weight), share(weight, weight_per_alpha)};
    }
};

color over(color above, color below) {
    if (above.a == 255 || below.a == 0) return above;
    weighted_sum sum;
    // With alpha 128 over an opaque pixel the weights are 32640 and 32385; their sum, 65025,
    // divided by 255 is 255, so the result stays opaque.
    sum.add(above, above.a * 255);
    sum.add(below, below.a * (255 - above.a));
    return sum.average(255);
}

// The source pixels, first and past the last, that make pixel `at` when `from` pixels become `to`.
std::pair<int, int> source_range(std::int64_t at, int from, int to) {
    // Growing samples at the target pixel's middle: 3 pixels made 5 read 0, 0, 1, 2, 2. Shrinking
    // gives ranges that meet without overlap: 5 made 2 read 0-1 and 2-4.
    if (to >= from) {
        const auto nearest = static_cast<int>((2 * at + 1) * from / (2 * to));
        return {nearest, nearest + 1};
    }
    return {static_cast<int>(at * from / to), static_cast<int>((at + 1) * from / to)};
}

// Calls `change` with each pixel of `target` that lies in `area`, and its place within the area.
template <class function>
void for_each_pixel(image& target, pixel_rect area, function change) {
    const int right = std::min(area.x + area.w, target.width());
    const int bottom = std::min(area.y + area.h, target.height());
    color* const pixels = target.pixels().data();
    for (int y = std::max(area.y, 0); y < bottom; ++y) {
        for (int x = std::max(area.x, 0); x < right; ++x)
            change(pixels[y * target.width() + x], x - area.x, y - area.y);
    }
}

}  // namespace

image::image(int width, int height, color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void image::fill(pixel_rect area, color value) {
    for_each_pixel(*this, area, [&](color& pixel, int, int) { pixel = value; });
}

void image::paste(const image& source, int x, int y) {
    for_each_pixel(*this, {x, y, source.width_, source.height_},
                   [&](color& pixel, int sx, int sy) { pixel = source.at(sx, sy); });
}

void image::blend(const image& source, int x, int y) {
    for_each_pixel(*this, {x, y, source.width_, source.height_},
                   [&](color& pixel, int sx, int sy) { pixel = over(source.at(sx, sy), pixel); });
}

image image::cropped(pixel_rect area) const {
    image part(area.w, area.h);
    part.paste(*this, -area.x, -area.y);
    return part;
}

image image::stretched(int width, int height) const {
    if (width == width_ && height == height_) return *this;
    image result(width, height);
    for_each_pixel(result, {0, 0, width, height}, [&](color& pixel, int x, int y) {
        const auto [left, right] = source_range(x, width_, width);
        const auto [top, bottom] = source_range(y, height_, height);
        weighted_sum sum;
        for (int sy = top; sy < bottom; ++sy) {
            for (int sx = left; sx < right; ++sx) sum.add(at(sx, sy), at(sx, sy).a);
        }
        // Transparent pixels count here though they add no weight: one opaque red and one
        // transparent pixel give pure red at alpha 128.
        pixel = sum.average(static_cast<std::uint64_t>(right - left) * (bottom - top));
    });
    return result;
}

}  // namespace brackwind
