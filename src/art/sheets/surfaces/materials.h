// What walls, floors and grounds are made of. Everything here repeats without a seam.
#pragma once

#include "art/sheets/paint/canvas.h"
#include "art/sheets/paint/noise.h"

namespace brackwind::sheet_art {

// Rows of equal bricks, tiles or plates. The sizes include the joint and divide the tile.
struct masonry {
    int width = 16;
    int height = 8;
    // How far each row is set off against the one above.
    int stagger = 0;
    color face;
    // Single bricks tend towards this colour.
    color other_face = face;
    color joint = shade(face, -2.5f);
    float variety = 0.4f;
    float bevel = 1;
    int seed = 1;
};
void lay_masonry(canvas& c, const masonry& bond);

// Uneven stones, clods or leaves.
struct rubble {
    int across = 4;
    int down = 4;
    color face;
    color other_face = face;
    color joint = shade(face, -2.5f);
    float joint_width = 1;
    float roundness = 1;
    int seed = 1;
};
void lay_rubble(canvas& c, const rubble& stones);

enum class lie { upright, level };
void lay_boards(canvas& c, lie direction, color wood, int seed);
void lay_soil(canvas& c, color base, color other, int seed);
void lay_grass(canvas& c, color base, int seed);
void lay_dunes(canvas& c, color sand, int seed);
void lay_marble(canvas& c, color base, color vein, int seed);
// Water and its like: a net of bright ripples.
void lay_liquid(canvas& c, color deep, color crest, int seed);
void lay_tread_plate(canvas& c, color metal);

// These work on what is painted already.
void mottle(canvas& c, const field& pattern, float steps);
void emboss(canvas& c, const field& heights, float steps);
// Tints the places where `pattern` is above `level`, fully where it is `softness` above.
void stain(canvas& c, const field& pattern, float level, color tint, float softness);
// Lit crumbs, each with its shadow.
void sprinkle(canvas& c, color crumb, int count, int seed);
void rivet_corners(canvas& c, rect plate, color metal);
void warning_stripes(canvas& c, pixel_rect area, color paint);

}  // namespace brackwind::sheet_art
