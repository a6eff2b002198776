// How the enemy and the monster are posed. Both face the player and are as high as the tile.
#pragma once

#include "art/sheets/paint/palette.h"

namespace brackwind::sheet_art {

enum class deed { ready, winding_up, striking, hurt, limp };

struct pose {
    deed doing = deed::ready;
    // 1 lifts the foot on the left of the picture, -1 the other.
    float stride = 0;
    // How far the body has sunk on its legs.
    float crouch = 0;
    // How far a hit has knocked it to the right.
    float jolt = 0;
    // 0 while it is upright, then 1 to 3 on its way to the floor.
    int fallen = 0;

    float lift(float side) const { return stride * side < 0 ? -stride * side * 3 : 0; }
    // For the body above the legs.
    point sunk(point p) const { return p + point{0, crouch}; }
};

// The point `out` to the left (`side` -1) or right (1) of the figure's middle.
constexpr point flank(float side, float out, float y) {
    return {tile_centre.x + side * out, y};
}
inline constexpr std::array both_sides{-1.0f, 1.0f};

struct wound {
    point corner;
    color blood;
};

// Frame `index`: idle, 4 walking, 2 attacking, 2 hurt, 5 dying.
void paint_figure(canvas& c, const palette& p, int index, wound hit,
                  void (*paint_body)(canvas&, const palette&, const pose&));

}  // namespace brackwind::sheet_art
