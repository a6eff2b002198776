/*
 * Paints shapes into one tile by asking, for each pixel near a shape, which colour the shape has
 * there. A brush supplies bounds and a function from a point to a colour or to nothing; `paint`
 * carries the pixel back through the current placement before it asks. The placement stays in
 * force for all later brushes until `place` replaces it. Brushes paint over what is there, so
 * their order is the order of depth, and `outline` edges only what was painted before it.
 */
#include "art/sheets/paint/canvas.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace brackwind::sheet_art {
namespace {

using coverage = std::optional<color>;

constexpr color deepest_shadow = color::hex(0x100c20);

float squared(point p) {
    return p.x * p.x + p.y * p.y;
}

// Scales an ellipse to the unit circle, so that a squared length of at most 1 means inside.
point in_radii(point offset, float half_width, float half_height) {
    return {offset.x / half_width, offset.y / half_height};
}

// How far from `from` (0) to `to` (1) the point of that stretch lies which is nearest to `p`.
float share_along(point from, point to, point p) {
    const point way = to - from;
    const float ahead = (p.x - from.x) * way.x + (p.y - from.y) * way.y;
    // The lower bound matters when both ends coincide: 0 / 0.001 gives share 0, where 0 / 0 would
    // give no number.
    return std::clamp(ahead / std::max(squared(way), 0.001f), 0.0f, 1.0f);
}

rect bounds_of(polygon corners) {
    const auto [left, right] = std::ranges::minmax_element(corners, {}, &point::x);
    const auto [top, bottom] = std::ranges::minmax_element(corners, {}, &point::y);
    return {left->x, top->y, right->x - left->x, bottom->y - top->y};
}

bool encloses(polygon corners, point p) {
    bool inside = false;
    point a = *(corners.end() - 1);
    for (const point b : corners) {
        // Counts the edges crossed to the right of `p`; an odd number means inside. Comparing with
        // > on both ends counts a corner shared by two edges once, and skips level edges, whose
        // division would be by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
        a = b;
    }
    return inside;
}

// 1 on a shape's upper and left edges, -1 on its lower and right ones, 0 within.
template <class test>
float bevel(point p, test inside) {
    // The order settles the corners: the upper right one is lit because the edge above is tested
    // first, the lower left one is dark because below is tested before left.
    if (!inside(p + point{0, -1})) return 1;
    if (!inside(p + point{0, 1}) || !inside(p + point{1, 0})) return -1;
    return inside(p + point{-1, 0}) ? 0 : 1;
}

std::vector<std::string_view> rows_of(pixel_grid grid) {
    constexpr std::string_view blanks = " \n";
    std::vector<std::string_view> rows;
    // After the last row `end` may be npos. `substr` then takes the rest, and the next search
    // starts past the end and finds nothing, which ends the loop. Blank lines vanish, so an empty
    // row has to be written with letters that have no ink.
    for (auto start = grid.find_first_not_of(blanks); start != grid.npos;) {
        const auto end = grid.find_first_of(blanks, start);
        rows.push_back(grid.substr(start, end - start));
        start = grid.find_first_not_of(blanks, end);
    }
    return rows;
}

coverage inked(char letter, std::initializer_list<ink> inks) {
    for (const auto& [letters, base] : inks) {
        const std::size_t middle = letters.size() / 2;
        // For five letters the middle is 2, so they give -2 to 2 steps. The casts come before the
        // subtraction because unsigned numbers would wrap below zero. The first ink that has the
        // letter wins.
        if (const auto found = letters.find(letter); found != letters.npos)
            return shade(base, static_cast<float>(found) - static_cast<float>(middle));
    }
    return std::nullopt;
}

}  // namespace

color shade(color base, float steps) {
    // Keeps empty pixels empty, also when a dropped shadow falls on them.
    if (base.a == 0) return base;
    // The share of shadow rises with each step but never reaches 1: about 0.26 at -1 and 0.47 at
    // -2.
    if (steps < 0) return base.mixed(deepest_shadow, 1 - 1 / (1 - 0.27f * steps + 0.09f * steps * steps));
    auto lit = [&](float channel, float warmth) {
        // One step takes a channel of 100 to 130 in red and green but only 125 in blue, which
        // makes the light warm.
        return static_cast<int>(std::min(255.0f, channel + steps * (0.15f * channel + warmth)));
    };
    return color::rgb(lit(base.r, 15), lit(base.g, 15), lit(base.b, 10));
}

void canvas::place(placement where) {
    const float radians = where.degrees * std::numbers::pi_v<float> / 180;
    placement_ = where;
    turn_ = {std::cos(radians), std::sin(radians)};
}

point canvas::to_tile(point p) const {
    const point d = p - placement_.pivot;
    const point turned{d.x * turn_.x - d.y * turn_.y, (d.x * turn_.y + d.y * turn_.x) * placement_.flatten};
    return turned + placement_.pivot + placement_.shift;
}

point canvas::from_tile(point p) const {
    // Undoes `to_tile` in reverse order: shift, flattening, then the turn. `flatten` must not be
    // 0.
    const point d = in_radii(p - placement_.shift - placement_.pivot, 1, placement_.flatten);
    return point{d.x * turn_.x + d.y * turn_.y, d.y * turn_.x - d.x * turn_.y} + placement_.pivot;
}

color canvas::tone(color base, float steps) const {
    return shade(base, finish_ == finish::banded ? std::round(steps * 2) / 2 : steps);
}

color canvas::rounded(color base, point offset) const {
    // How far the surface faces the viewer: 1 in the middle, 0 at the rim. The lower bound is
    // needed by `column` and `pipe`, whose fixed -0.1 can take the squared length just past 1.
    const float facing = std::sqrt(std::max(0.0f, 1 - squared(offset)));
    // The middle gets 0.4 steps, (-0.4, -0.4) about 1.0 and (0.7, 0.7) about -2.7. Banded, these
    // become 0, 1 and -3.
    const float steps = 1.7f * facing - 1.15f * offset.x - 1.15f * offset.y - 1.3f;
    return shade(base, finish_ == finish::banded ? std::round(steps) : steps);
}

// Walks over tile pixels and maps them back, so a turned shape gets no holes. Points outside
// `bounds` are never offered to `color_at`, so the bounds must enclose the whole shape. A
// transparent colour counts as paint and cuts a hole; only nullopt leaves the pixel alone.
template <class shader>
void canvas::paint(rect bounds, shadow kind, shader color_at) {
    const rect reach =
        bounds_of({to_tile(bounds.corner()), to_tile({bounds.right(), bounds.y}),
                   to_tile({bounds.x, bounds.bottom()}), to_tile({bounds.right(), bounds.bottom()})});
    auto held = [](float at) { return std::clamp(static_cast<int>(at), 0, tile_size - 1); };
    std::bitset<tile_size> row_above;
    for (int y = held(reach.y); y <= held(reach.bottom() + 1); ++y) {
        std::bitset<tile_size> row;
        for (int x = held(reach.x); x <= held(reach.right() + 1); ++x) {
            const point p = from_tile({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (const coverage value = bounds.contains(p) ? coverage(color_at(p)) : std::nullopt) {
                picture_.plot_color(x, y, *value);
                // Only the shape's own pixels are noted, so the shadow stays one pixel wide, to
                // the right and below. The loops run one pixel past the shape to make room for it.
                row[x] = true;
            } else if (kind == shadow::dropped && (row_above[x] || (x > 0 && row[x - 1]))) {
                picture_.plot_color(x, y, shade(picture_.at(x, y), -1.2f));
            }
        }
        row_above = row;
    }
}

void canvas::dot(int x, int y, color value) {
    // Masking wraps only if tile_size is a power of two; -1 then becomes the last pixel.
    picture_.plot_color(x & (tile_size - 1), y & (tile_size - 1), value);
}

// Works in place, row by row, so `paint` must not read neighbours from the picture itself: those
// above and to the left have already changed.
void canvas::repaint(const std::function<color(int, int, color)>& paint) {
    for (int y = 0; y < tile_size; ++y) {
        for (int x = 0; x < tile_size; ++x) picture_.plot_color(x, y, paint(x, y, picture_.at(x, y)));
    }
}

void canvas::flat(rect area, color value) {
    paint(area, shadow::none, [&](point) { return value; });
}

void canvas::patch(polygon corners, color value) {
    paint(bounds_of(corners), shadow::none,
          [&](point p) { return encloses(corners, p) ? coverage(value) : std::nullopt; });
}

void canvas::oval(point centre, float half_width, float half_height, color value) {
    // A thickness as large as the larger radius leaves no hole.
    ring(centre, half_width, half_height, std::max(half_width, half_height), value);
}

void canvas::ring(point centre, float half_width, float half_height, float thickness, color value) {
    // Without this test a thickness beyond the radius would still cut a hole, as squaring drops
    // the sign: radius 4 less 6 is -2 and would pass for 2.
    const bool has_hole = thickness < std::min(half_width, half_height);
    paint(rect::around(centre, 2 * half_width, 2 * half_height), shadow::none, [&](point p) -> coverage {
        auto within = [&](float less) {
            return squared(in_radii(p - centre, half_width - less, half_height - less)) <= 1;
        };
        if (!within(0) || (has_hole && within(thickness))) return std::nullopt;
        return value;
    });
}

void canvas::line(polygon path, color value, float thickness) {
    // A path names pixels, and runs through their middles.
    constexpr point middle{0.5f, 0.5f};
    // A level path has bounds of no height, so they are grown by the thickness. The path needs two
    // points or more; a single one paints nothing.
    paint(bounds_of(path).moved(middle).inset(-thickness), shadow::none, [&](point p) -> coverage {
        for (const point* to = path.begin() + 1; to != path.end(); ++to) {
            const point from = to[-1];
            const point nearest = from + (*to - from) * share_along(from, *to, p - middle);
            if (squared(p - middle - nearest) <= thickness * thickness / 4) return value;
        }
        return std::nullopt;
    });
}

void canvas::stamp(point corner, pixel_grid grid, std::initializer_list<ink> inks) {
    const auto rows = rows_of(grid);
    // The first row sets the width, so later rows are cut off there, and shorter ones leave their
    // end bare. The grid must have at least one row.
    const rect area{corner.x, corner.y, static_cast<float>(rows[0].size()), static_cast<float>(rows.size())};
    paint(area, shadow::none, [&](point p) -> coverage {
        const auto x = static_cast<std::size_t>(p.x - corner.x);
        const auto y = static_cast<std::size_t>(p.y - corner.y);
        return y < rows.size() && x < rows[y].size() ? inked(rows[y][x], inks) : std::nullopt;
    });
}

void canvas::recess(rect area, color base) {
    // The reversed sign darkens the upper and left edges and lights the others, which makes the
    // area look sunk.
    paint(area, shadow::none,
          [&](point p) { return shade(base, -bevel(p, [&](point q) { return area.contains(q); })); });
}

void canvas::block(rect area, color base) {
    paint(area, shadow::dropped,
          [&](point p) { return shade(base, bevel(p, [&](point q) { return area.contains(q); })); });
}

void canvas::slab(polygon corners, color base) {
    auto inside = [&](point p) { return encloses(corners, p); };
    paint(bounds_of(corners), shadow::dropped,
          [&](point p) { return inside(p) ? coverage(shade(base, bevel(p, inside))) : std::nullopt; });
}

void canvas::column(rect area, color base) {
    paint(area, shadow::dropped, [&](point p) {
        // Only the offset across varies, so the shading runs in upright stripes; `pipe` does the
        // same lying down.
        return rounded(base, {(p.x - area.centre().x) * 2 / area.w, -0.1f});
    });
}

void canvas::pipe(rect area, color base) {
    paint(area, shadow::dropped, [&](point p) {
        return rounded(base, {-0.1f, (p.y - area.centre().y) * 2 / area.h});
    });
}

void canvas::ball(point centre, float half_width, float half_height, color base) {
    paint(rect::around(centre, 2 * half_width, 2 * half_height), shadow::dropped, [&](point p) {
        const point offset = in_radii(p - centre, half_width, half_height);
        return squared(offset) <= 1 ? coverage(rounded(base, offset)) : std::nullopt;
    });
}

void canvas::limb(point from, point to, float from_radius, float to_radius, color base) {
    paint(bounds_of({from, to}).inset(-std::max(from_radius, to_radius)), shadow::dropped, [&](point p) {
        const float share = share_along(from, to, p);
        // The offset from the nearest point of the axis, in radii at that point. Between radii 4
        // and 2 the middle has 3, so a point 2.4 away gets 0.8. The clamped share rounds off both
        // ends.
        const point offset =
            (p - from - (to - from) * share) * (1 / std::lerp(from_radius, to_radius, share));
        return squared(offset) <= 1 ? coverage(rounded(base, offset)) : std::nullopt;
    });
}

void canvas::outline() {
    // The copy keeps the line one pixel wide. Read from the picture itself, a freshly drawn edge
    // would count as a neighbour and spread to the right and down.
    const image inner = picture_;
    repaint([&](int x, int y, color old) {
        if (old.a != 0) return old;
        for (const color beside :
             {inner.at(x, y - 1), inner.at(x - 1, y), inner.at(x + 1, y), inner.at(x, y + 1)}) {
            if (beside.a != 0) return beside.mixed(deepest_shadow, finish_ == finish::banded ? 0.85f : 0.7f);
        }
        return old;
    });
}

}  // namespace brackwind::sheet_art
