/*
 * Makes noise from random knots on a grid, and uneven cells from random middles. In both, indexes
 * past the last column or row wrap to the first, which lets the patterns join at the tile's edges.
 * A field is worked out once for all pixels, while a mosaic keeps only its cells and searches them
 * on each call.
 */
#include "art/sheets/paint/noise.h"

#include <algorithm>
#include <cmath>

#include "platform/base/random.h"

namespace brackwind::sheet_art {
namespace {

float signed_chance(random_generator& chance) {
    return static_cast<float>(chance.fraction()) * 2 - 1;
}

// The share of the way from one knot to the next, eased at both ends.
float eased_share(int steps) {
    const float share = static_cast<float>(steps % tile_size) / tile_size;
    return share * share * (3 - 2 * share);
}

}  // namespace

field field::clouds(int seed, int across, int down) {
    random_generator chance(seed);
    std::vector<float> knots(static_cast<std::size_t>(across) * down);
    for (float& knot : knots) knot = signed_chance(chance);

    field result;
    for (int y = 0; y < tile_size; ++y) {
        for (int x = 0; x < tile_size; ++x) {
            // Blends the two knots beside x in one row; the caller then blends two such rows. With
            // as many knots as pixels the share is always 0, so each pixel takes its own knot, as
            // `grain` needs.
            auto along_row = [&](int row) {
                const float* const knot = &knots[static_cast<std::size_t>(row % down) * across];
                const int column = x * across / tile_size;
                return std::lerp(knot[column], knot[(column + 1) % across], eased_share(x * across));
            };
            const int row = y * down / tile_size;
            result.values_[y * tile_size + x] =
                std::lerp(along_row(row), along_row(row + 1), eased_share(y * down));
        }
    }
    return result;
}

field field::rough(int seed, int across, int down) {
    field result;
    float weight = 0.7f;
    for (int fineness : {1, 2, 4}) {
        // Fineness stays below 8, so different seeds never share a layer: 3 uses 25, 26 and 28,
        // and 4 starts at 33. The weights 0.7, 0.43 and 0.27 add up to 1.4, so values can pass 1.
        const field layer = clouds(seed * 8 + fineness, std::min(across * fineness, tile_size),
                                   std::min(down * fineness, tile_size));
        for (std::size_t i = 0; i < layer.values_.size(); ++i) result.values_[i] += layer.values_[i] * weight;
        weight *= 0.62f;
    }
    return result;
}

mosaic::mosaic(int seed, int across, int down) : across_(across), down_(down) {
    constexpr float wander = 0.3f;
    random_generator chance(seed);
    for (int i = 0; i < across * down; ++i) {
        // Every other row is shifted, as in brickwork. With the wander of 0.3 a middle still stays
        // within its own cell.
        const float stagger = i / across % 2 == 0 ? 0.3f : 0.7f;
        cells_.push_back({{stagger + wander * signed_chance(chance), 0.5f + wander * signed_chance(chance)},
                          signed_chance(chance)});
    }
}

mosaic::spot mosaic::operator()(int x, int y) const {
    const point size{static_cast<float>(tile_size) / across_, static_cast<float>(tile_size) / down_};
    const point here{(x + 0.5f) / size.x, (y + 0.5f) / size.y};
    struct candidate {
        point offset;
        float distance = 99;  // squared
        float luck = 0;
    } nearest, second;
    for (int row = static_cast<int>(here.y) - 1; row <= static_cast<int>(here.y) + 1; ++row) {
        for (int column = static_cast<int>(here.x) - 1; column <= static_cast<int>(here.x) + 1; ++column) {
            // The index wraps but the position below does not, so a cell from the far edge is
            // measured as if it lay just beyond this one. `x` and `y` must be pixels of the tile.
            const cell& other = cells_[(row + down_) % down_ * across_ + (column + across_) % across_];
            const point offset =
                here - other.middle - point{static_cast<float>(column), static_cast<float>(row)};
            candidate next{offset, offset.x * offset.x + offset.y * offset.y, other.luck};
            // After the swap `next` holds the former nearest, which then competes for second
            // place: distances 5, 3, 4 end as 3 and 4.
            if (next.distance < nearest.distance) std::swap(next, nearest);
            if (next.distance < second.distance) second = next;
        }
    }
    const point between = nearest.offset - second.offset;
    const point outward{between.x / size.x, between.y / size.y};
    const float length = std::sqrt(outward.x * outward.x + outward.y * outward.y);
    // Turns the difference of squares into pixels to the border. With cells 8 pixels wide and
    // middles at 0.5 and 1.5, a point at 0.75 gives (0.5625 - 0.0625) / (2 / 8) = 2. The weights
    // 0.6 and 0.8 form a unit vector, so the light stays within -1 and 1.
    return {nearest.luck, (second.distance - nearest.distance) / (2 * length),
            -(0.6f * outward.x + 0.8f * outward.y) / length, nearest.offset};
}

}  // namespace brackwind::sheet_art
