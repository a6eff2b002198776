// One tile being painted, with brushes that light their shapes from the upper left.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/images/tile_sheet.h"

namespace brackwind::sheet_art {

// `base` lit (above 0) or in shadow (below 0). Light is warm and shadow cool; one step is a clear change.
color shade(color base, float steps);

// Pixel art has a few bands of light; a photograph has them all.
enum class finish { banded, smooth };

// Where the next shapes go: turned clockwise about `pivot`, flattened towards it, then shifted.
struct placement {
    point shift;
    float degrees = 0;
    point pivot;
    float flatten = 1;
};

// The letters of a pixel grid that stand for one colour, darkest first, with the colour itself in the middle.
struct ink {
    std::string_view letters;
    color base;
};

using polygon = std::initializer_list<point>;
// Rows of letters parted by white space. A letter without an ink paints nothing.
using pixel_grid = std::string_view;

inline constexpr rect whole_tile{0, 0, tile_size, tile_size};
inline constexpr point tile_centre = whole_tile.centre();

class canvas {
public:
    explicit canvas(finish style) : finish_(style) {}

    const image& picture() const { return picture_; }
    void place(placement where);
    // As `shade`, in half steps when the finish is banded.
    color tone(color base, float steps) const;

    // Pixel by pixel. These ignore the placement, and `dot` wraps round the edges.
    void dot(int x, int y, color value);
    void repaint(const std::function<color(int x, int y, color old)>& paint);

    // Flat colour. Painting with `transparent` cuts a hole.
    void flat(rect area, color value);
    void patch(polygon corners, color value);
    void oval(point centre, float half_width, float half_height, color value);
    void ring(point centre, float half_width, float half_height, float thickness, color value);
    void line(polygon path, color value, float thickness = 1);
    void stamp(point corner, pixel_grid grid, std::initializer_list<ink> inks);
    // A bevelled hollow.
    void recess(rect area, color base);

    // Solids, which also drop a shadow on what lies behind them.
    void block(rect area, color base);
    void slab(polygon corners, color base);
    void column(rect area, color base);
    void pipe(rect area, color base);
    void ball(point centre, float half_width, float half_height, color base);
    void limb(point from, point to, float from_radius, float to_radius, color base);

    // Edges everything painted so far with a dark line.
    void outline();

private:
    enum class shadow { none, dropped };

    template <class shader>
    void paint(rect bounds, shadow kind, shader color_at);
    point to_tile(point p) const;
    point from_tile(point p) const;
    // The colour of a round body at `offset` from its middle, in radii.
    color rounded(color base, point offset) const;

    image picture_{tile_size, tile_size};
    finish finish_;
    placement placement_;
    point turn_{1, 0};  // cosine and sine
};

}  // namespace brackwind::sheet_art
