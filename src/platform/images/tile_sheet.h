// The geometry of a texture sheet: 16 by 16 tiles of 32 by 32 pixels.
#pragma once

#include "platform/images/image.h"

namespace brackwind {

inline constexpr int tile_size = 32;
inline constexpr int tiles_per_row = 16;
inline constexpr int sheet_size = tile_size * tiles_per_row;

inline constexpr int no_tile = -1;
// The last tile holds the selection marker; the 255 before it are the user's.
inline constexpr int marker_tile = 255;
inline constexpr int editable_tile_count = 255;

constexpr bool is_tile(int tile) {
    return tile >= 0 && tile <= marker_tile;
}

// A number that names no tile gives the marker's place.
constexpr pixel_rect tile_area(int tile) {
    const int shown = is_tile(tile) ? tile : marker_tile;
    return {shown % tiles_per_row * tile_size, shown / tiles_per_row * tile_size, tile_size, tile_size};
}

}  // namespace brackwind
