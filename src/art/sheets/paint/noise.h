// Irregular patterns that repeat with the tile, so that what is made of them has no seam.
#pragma once

#include <array>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/images/tile_sheet.h"

namespace brackwind::sheet_art {

// A value from about -1 to 1 for every pixel.
class field {
public:
    // Soft blobs, `across` by `down` to the tile.
    static field clouds(int seed, int across, int down);
    // Clouds with ever finer and fainter clouds on them.
    static field rough(int seed, int across, int down);
    // Every pixel on its own.
    static field grain(int seed) { return clouds(seed, tile_size, tile_size); }

    float operator()(int x, int y) const {
        return values_[(y & (tile_size - 1)) * tile_size + (x & (tile_size - 1))];
    }
    // How much the field, taken as heights, faces the light.
    float slope(int x, int y) const { return (*this)(x + 1, y + 1) - (*this)(x, y); }

private:
    std::array<float, tile_size * tile_size> values_{};
};

// The tile broken into `across` by `down` uneven cells.
class mosaic {
public:
    struct spot {
        // From -1 to 1, and the same all over a cell.
        float luck = 0;
        // Pixels to the cell's border.
        float depth = 0;
        // Which way that border faces: 1 towards the light, -1 away from it.
        float border_light = 0;
        // From the cell's middle, in cell sizes.
        point offset;
    };

    mosaic(int seed, int across, int down);
    spot operator()(int x, int y) const;

private:
    struct cell {
        point middle;
        float luck;
    };

    int across_;
    int down_;
    std::vector<cell> cells_;
};

}  // namespace brackwind::sheet_art
