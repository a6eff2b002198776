#include "platform/graphics/occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

namespace brackwind {
namespace {

// Depth steps between a cover and what it hides. The rasteriser computes depth in single precision, and a
// tie would let the later of the two through.
constexpr double depth_steps_between = 64;

// A pixel is counted as covered where its centre lies inside by a step of the rasteriser's grid, to which it
// moves each corner by up to half a step along each axis, and never by less than the rounding of a corner's
// place in single precision could move it.
constexpr double least_inside = 1.0 / 64;
// The steps of a pixel that the rasteriser keeps where it does not tell: the least that may be.
constexpr int least_subpixel_bits = 4;

// A cover is cut a little beyond the sides of the view, well before the rasteriser would cut its quads.
constexpr double cut_beyond_sides = 2;

float along(point3 p, int axis) {
    return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
}

point3 on_plane(int axis, float level, float u, float v) {
    // The two other axes, in turn after `axis`.
    switch (axis) {
    case 0: return {level, u, v};
    case 1: return {v, level, u};
    default: return {u, v, level};
    }
}

// A quad that is a rectangle in a plane square to an axis: `level` along that axis, from u0 to u1 and v0 to
// v1 along the two others in turn.
struct plane_rect {
    int axis = 0;
    float level = 0;
    float u0 = 0;
    float u1 = 0;
    float v0 = 0;
    float v1 = 0;
    std::vector<float> seams;  // where the quads of a row meet, from u0 to u1
    std::uint32_t first_quad = 0;

    auto plane() const { return std::tie(axis, level); }
};

std::optional<plane_rect> as_plane_rect(std::span<const mesh_vertex> corners) {
    for (int axis = 0; axis < 3; ++axis) {
        const float level = along(corners[0].position, axis);
        if (!std::ranges::all_of(corners,
                                 [&](const mesh_vertex& c) { return along(c.position, axis) == level; }))
            continue;
        const auto u = [&](const mesh_vertex& c) { return along(c.position, (axis + 1) % 3); };
        const auto v = [&](const mesh_vertex& c) { return along(c.position, (axis + 2) % 3); };
        const auto [u_low, u_high] = std::ranges::minmax(corners, {}, u);
        const auto [v_low, v_high] = std::ranges::minmax(corners, {}, v);
        plane_rect rect{axis, level, u(u_low), u(u_high), v(v_low), v(v_high), {}};
        if (!(rect.u0 < rect.u1 && rect.v0 < rect.v1)) return std::nullopt;
        // The four corners must be the rectangle's four.
        unsigned seen = 0;
        for (const mesh_vertex& c : corners) {
            const bool high_u = u(c) == rect.u1;
            const bool high_v = v(c) == rect.v1;
            if ((!high_u && u(c) != rect.u0) || (!high_v && v(c) != rect.v0)) return std::nullopt;
            seen |= 1u << (high_u + 2 * high_v);
        }
        if (seen != 15) return std::nullopt;
        return rect;
    }
    return std::nullopt;
}

// Rectangles of one plane and one height side by side, whose common sides are whole, become one row.
std::vector<plane_rect> join_rows(std::vector<plane_rect> rects) {
    std::ranges::sort(rects, {},
                      [](const plane_rect& r) { return std::tie(r.axis, r.level, r.v0, r.v1, r.u0, r.u1); });
    std::vector<plane_rect> rows;
    float last_u0 = 0;
    for (plane_rect& rect : rects) {
        if (!rows.empty()) {
            plane_rect& row = rows.back();
            const bool in_line = row.plane() == rect.plane() && row.v0 == rect.v0 && row.v1 == rect.v1;
            // One that coincides with the last of the row adds nothing to it.
            if (in_line && rect.u0 == last_u0 && rect.u1 == row.u1) {
                row.first_quad = std::min(row.first_quad, rect.first_quad);
                continue;
            }
            if (in_line && rect.u0 == row.u1) {
                row.first_quad = std::min(row.first_quad, rect.first_quad);
                row.seams.push_back(row.u1);
                row.u1 = rect.u1;
                last_u0 = rect.u0;
                continue;
            }
        }
        last_u0 = rect.u0;
        rows.push_back(std::move(rect));
    }
    return rows;
}

// Rows that lie one on the other with the same ends and the same seams have no corner of one in the middle of
// a side of the other, so no gap can open between them.
std::vector<plane_rect> join_columns(std::vector<plane_rect> rows) {
    std::ranges::sort(
        rows, {}, [](const plane_rect& r) { return std::tie(r.axis, r.level, r.u0, r.u1, r.seams, r.v0); });
    std::vector<plane_rect> joined;
    for (plane_rect& row : rows) {
        if (!joined.empty()) {
            plane_rect& column = joined.back();
            if (column.plane() == row.plane() && column.u0 == row.u0 && column.u1 == row.u1 &&
                column.seams == row.seams && column.v1 == row.v0) {
                column.v1 = row.v1;
                column.first_quad = std::min(column.first_quad, row.first_quad);
                continue;
            }
        }
        joined.push_back(std::move(row));
    }
    return joined;
}

cover cover_of(const std::array<point3, 4>& corners, std::uint32_t first_quad) {
    cover made{corners, {}, first_quad};
    for (const point3& corner : corners) made.bounds.take(corner);
    return made;
}

double cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

}  // namespace

std::vector<cover> find_covers(std::span<const mesh_vertex> vertices, const std::vector<bool>& opaque) {
    std::vector<cover> covers;
    std::vector<plane_rect> rects;
    for (std::size_t quad = 0; quad < opaque.size() && 4 * quad + 4 <= vertices.size(); ++quad) {
        const std::span<const mesh_vertex> corners = vertices.subspan(4 * quad, 4);
        if (!opaque[quad] || !std::ranges::all_of(corners, [](const mesh_vertex& c) {
                return std::isfinite(c.position.x) && std::isfinite(c.position.y) &&
                       std::isfinite(c.position.z);
            }))
            continue;
        const auto number = static_cast<std::uint32_t>(quad);
        if (std::optional<plane_rect> rect = as_plane_rect(corners)) {
            rect->first_quad = number;
            rects.push_back(std::move(*rect));
        } else {
            covers.push_back(
                cover_of({corners[0].position, corners[1].position, corners[2].position, corners[3].position},
                         number));
        }
    }
    for (const plane_rect& r : join_columns(join_rows(std::move(rects)))) {
        covers.push_back(
            cover_of({on_plane(r.axis, r.level, r.u0, r.v0), on_plane(r.axis, r.level, r.u1, r.v0),
                      on_plane(r.axis, r.level, r.u0, r.v1), on_plane(r.axis, r.level, r.u1, r.v1)},
                     r.first_quad));
    }
    return covers;
}

clip_transform::clip_transform(const std::array<float, 16>& transform) {
    std::ranges::copy(transform, values_.begin());
}

std::array<double, 4> clip_transform::along(int axis, double length) const {
    std::array<double, 4> clip{};
    for (int row = 0; row < 4; ++row) clip[row] = values_[4 * axis + row] * length;
    return clip;
}

std::array<double, 4> clip_transform::operator()(point3 p) const {
    std::array<double, 4> clip{};
    for (int row = 0; row < 4; ++row)
        clip[row] = values_[row] * p.x + values_[4 + row] * p.y + values_[8 + row] * p.z + values_[12 + row];
    return clip;
}

void occlusion_map::reset(int width, int height, int depth_bits, int subpixel_bits) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    columns_ = (width_ + cell_width - 1) / cell_width;
    rows_ = (height_ + cell_height - 1) / cell_height;
    // Never finer than single precision, whatever the buffer keeps.
    const int bits = std::clamp(depth_bits > 0 ? depth_bits : 16, 1, 24);
    margin_ = depth_steps_between * std::ldexp(1.0, -bits);
    depths_.assign(static_cast<std::size_t>(columns_) * rows_, std::numeric_limits<double>::infinity());
    owners_.assign(depths_.size(), no_picture);
    inside_by_ =
        std::max(std::ldexp(1.0, -(subpixel_bits > 0 ? subpixel_bits : least_subpixel_bits)), least_inside);
    partial_.assign(depths_.size(), {0, -std::numeric_limits<double>::infinity()});
    // Only the last column and the last row may reach past the port; a port without pixels has neither.
    if (!depths_.empty()) {
        for (int row = 0; row < rows_; ++row)
            partial_[cell(columns_ - 1, row)].held = outside_port(columns_ - 1, row);
        for (int column = 0; column < columns_; ++column)
            partial_[cell(column, rows_ - 1)].held = outside_port(column, rows_ - 1);
    }
    pictures_used_ = 0;
}

void occlusion_map::add(const cover& shape, const clip_transform& transform) {
    if (depths_.empty()) return;
    const auto& [a, b, c, d] = shape.corners;
    std::array<clip_point, 4> clip;
    std::ranges::transform(shape.corners, clip.begin(), [&](point3 p) { return transform(p); });
    // A parallelogram is its two triangles together.
    const auto fourth = [](float first, float second, float third) { return double{second} + third - first; };
    if (fourth(a.x, b.x, c.x) == d.x && fourth(a.y, b.y, c.y) == d.y && fourth(a.z, b.z, c.z) == d.z) {
        add_polygon(std::array{clip[0], clip[1], clip[3], clip[2]});
    } else {
        add_polygon(std::array{clip[0], clip[1], clip[2]});
        add_polygon(std::array{clip[1], clip[3], clip[2]});
    }
}

void occlusion_map::add_polygon(std::span<const clip_point> outline) {
    // Cut to the depths drawn and to a little beyond the sides: each bound keeps the points where its
    // expression is at least 0.
    constexpr int bound_count = 6;
    const auto beyond = [](const clip_point& p, int bound) {
        const auto [x, y, z, w] = p;
        switch (bound) {
        case 0: return w + z;
        case 1: return w - z;
        case 2: return cut_beyond_sides * w - x;
        case 3: return cut_beyond_sides * w + x;
        case 4: return cut_beyond_sides * w - y;
        default: return cut_beyond_sides * w + y;
        }
    };
    // Each bound adds at most one corner.
    constexpr std::size_t most_corners = 4 + bound_count;
    // Filled before they are read: clearing them would cost more than the rest of a small cover.
    std::array<clip_point, most_corners> kept;
    std::size_t kept_count = outline.size();
    std::ranges::copy(outline, kept.begin());
    unsigned outside_any = 0;
    unsigned outside_all = (1u << bound_count) - 1;
    for (const clip_point& p : outline) {
        unsigned outside = 0;
        for (int bound = 0; bound < bound_count; ++bound)
            outside |= (beyond(p, bound) < 0 ? 1u : 0u) << bound;
        outside_any |= outside;
        outside_all &= outside;
    }
    if (outside_all != 0) return;
    for (int bound = 0; bound < bound_count && outside_any != 0; ++bound) {
        if ((outside_any & (1u << bound)) == 0) continue;
        std::array<clip_point, most_corners> cut;
        std::size_t cut_count = 0;
        for (std::size_t n = 0; n < kept_count; ++n) {
            const clip_point& from = kept[n];
            const clip_point& to = kept[n + 1 == kept_count ? 0 : n + 1];
            const double from_side = beyond(from, bound);
            const double to_side = beyond(to, bound);
            if (from_side >= 0) cut[cut_count++] = from;
            if ((from_side >= 0) != (to_side >= 0)) {
                const double t = from_side / (from_side - to_side);
                clip_point& between = cut[cut_count++];
                for (int axis = 0; axis < 4; ++axis) between[axis] = from[axis] + t * (to[axis] - from[axis]);
            }
        }
        kept = cut;
        kept_count = cut_count;
        if (kept_count < 3) return;
    }

    std::array<screen_point, most_corners> projected;
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    double bottom = left;
    double top = -left;
    for (std::size_t n = 0; n < kept_count; ++n) {
        const auto [x, y, z, w] = kept[n];
        if (!(w > 0)) return;
        projected[n] = to_screen(x, y, z, w);
        left = std::min(left, projected[n].x);
        right = std::max(right, projected[n].x);
        bottom = std::min(bottom, projected[n].y);
        top = std::max(top, projected[n].y);
    }
    // Too small to hold a cell: what it covers of cells is left uncounted.
    if (!(right - left > cell_width && top - bottom > cell_height)) return;
    const cell_span reach = cells_within(left, right, bottom, top);
    const std::span<const screen_point> corners(projected.data(), kept_count);
    double area = 0;
    for (std::size_t n = 0; n < corners.size(); ++n) {
        const screen_point& from = corners[n];
        const screen_point& to = corners[n + 1 == corners.size() ? 0 : n + 1];
        area += cross(from.x, from.y, to.x, to.y);
    }
    if (!(std::abs(area) > 1e-6)) return;

    // Depth is linear across the picture of a plane. The widest triangle gives its slopes best.
    const screen_point& origin = corners[0];
    std::size_t i = 1;
    std::size_t j = 2;
    double widest = 0;
    for (std::size_t p = 1; p < corners.size(); ++p) {
        for (std::size_t q = p + 1; q < corners.size(); ++q) {
            const double spread = std::abs(cross(corners[p].x - origin.x, corners[p].y - origin.y,
                                                 corners[q].x - origin.x, corners[q].y - origin.y));
            if (spread > widest) std::tie(widest, i, j) = std::tuple(spread, p, q);
        }
    }
    const double dx1 = corners[i].x - origin.x;
    const double dy1 = corners[i].y - origin.y;
    const double dz1 = corners[i].depth - origin.depth;
    const double dx2 = corners[j].x - origin.x;
    const double dy2 = corners[j].y - origin.y;
    const double dz2 = corners[j].depth - origin.depth;
    const double determinant = cross(dx1, dy1, dx2, dy2);
    if (!(std::abs(determinant) > 1e-9)) return;
    const double slope_x = (dz1 * dy2 - dy1 * dz2) / determinant;
    const double slope_y = (dx1 * dz2 - dz1 * dx2) / determinant;
    const auto depth_at = [&](double x, double y) {
        return origin.depth + slope_x * (x - origin.x) + slope_y * (y - origin.y);
    };

    // A point lies inside where every edge's line has it on the polygon's side.
    const double side = area > 0 ? 1 : -1;
    static_assert(cover_picture::most_edges >= most_corners);
    // Pictures are kept from frame to frame, so that none is cleared anew.
    if (pictures_used_ == pictures_.size()) pictures_.emplace_back();
    cover_picture& picture = pictures_[pictures_used_];
    picture.edge_count = corners.size();
    picture.origin = origin;
    picture.slope_x = slope_x;
    picture.slope_y = slope_y;
    for (std::size_t n = 0; n < corners.size(); ++n) {
        const screen_point& from = corners[n];
        const screen_point& to = corners[n + 1 == corners.size() ? 0 : n + 1];
        const double a = from.y - to.y;
        const double b = to.x - from.x;
        const double length = std::sqrt(a * a + b * b);
        if (!(length > 0)) return;
        picture.edges[n] = {side * a / length, side * b / length,
                            side * cross(from.x, from.y, to.x, to.y) / length};
    }
    const auto number = static_cast<std::uint32_t>(pictures_used_++);
    // Where each line of pixels enters and leaves the picture, as x = base + slope y, from the edges that
    // bound it on the left and on the right; an edge along the lines bounds the lines that it lets in.
    struct side_line {
        double base, slope;
    };
    std::array<side_line, cover_picture::most_edges> lefts;
    std::array<side_line, cover_picture::most_edges> rights;
    std::size_t left_count = 0;
    std::size_t right_count = 0;
    double lowest_line = -std::numeric_limits<double>::infinity();
    double highest_line = -lowest_line;
    for (const edge_line& e : std::span<const edge_line>(picture.edges.data(), corners.size())) {
        if (e.a > 0)
            lefts[left_count++] = {(inside_by_ - e.c) / e.a, -e.b / e.a};
        else if (e.a < 0)
            rights[right_count++] = {(inside_by_ - e.c) / e.a, -e.b / e.a};
        else if (e.b > 0)
            lowest_line = std::max(lowest_line, (inside_by_ - e.c) / e.b);
        else
            highest_line = std::min(highest_line, (inside_by_ - e.c) / e.b);
    }
    // The farthest depth of the picture's plane over a cell: depth is linear, so it is farthest at the pixel
    // centre towards which it rises.
    const auto farthest_in = [&](int column, int row) {
        const double x =
            slope_x > 0 ? std::min((column + 1) * cell_width, width_) - 0.5 : column * cell_width + 0.5;
        const double y =
            slope_y > 0 ? std::min((row + 1) * cell_height, height_) - 0.5 : row * cell_height + 0.5;
        return depth_at(x, y);
    };
    for (int row = reach.first_row; row <= reach.last_row; ++row) {
        // The pixels of each of the cell row's lines whose centres lie inside, from `firsts` to `lasts`.
        const int lines = std::min(cell_height, height_ - row * cell_height);
        std::array<int, cell_height> firsts{};
        std::array<int, cell_height> lasts{};
        int reached_first = width_;
        int reached_last = -1;
        int whole_first = 0;
        int whole_last = width_ - 1;
        for (int line = 0; line < lines; ++line) {
            const double y = row * cell_height + line + 0.5;
            double from = -std::numeric_limits<double>::infinity();
            double to = -from;
            for (const auto& [base, slope] : std::span(lefts.data(), left_count))
                from = std::max(from, base + slope * y);
            for (const auto& [base, slope] : std::span(rights.data(), right_count))
                to = std::min(to, base + slope * y);
            if (!(y >= lowest_line && y <= highest_line)) to = -std::numeric_limits<double>::infinity();
            if (!(from <= to)) {
                firsts[line] = width_;
                lasts[line] = -1;
                whole_last = -1;
                continue;
            }
            // Pixels whose centres lie from `from` to `to`, rounded just beyond the port, where a number made
            // positive is rounded down by truncation.
            const int limit = width_ + 1;
            const auto round_down = [&](double at) {
                return static_cast<int>(
                           std::clamp(at, -static_cast<double>(limit), static_cast<double>(limit)) + limit) -
                       limit;
            };
            firsts[line] = std::max(-round_down(0.5 - from), 0);
            lasts[line] = std::min(round_down(to - 0.5), width_ - 1);
            if (firsts[line] <= lasts[line]) {
                reached_first = std::min(reached_first, firsts[line]);
                reached_last = std::max(reached_last, lasts[line]);
            }
            whole_first = std::max(whole_first, firsts[line]);
            whole_last = std::min(whole_last, lasts[line]);
        }
        if (reached_first > reached_last) continue;
        // Cells that every line crosses from side to side.
        const int first_whole = (whole_first + cell_width - 1) / cell_width;
        const int last_whole = whole_last == width_ - 1 ? columns_ - 1 : (whole_last + 1) / cell_width - 1;
        // Along the row the farthest depth of a cell rises by a cell's breadth of the slope; the last cell,
        // which may be narrower, is given the depth of a whole one, which lies farther.
        const double first_farthest = farthest_in(first_whole, row);
        const double step = slope_x * cell_width;
        const std::size_t row_start = cell(0, row);
        for (int column = first_whole; column <= last_whole; ++column) {
            const double farthest = first_farthest + step * (column - first_whole);
            if (farthest < depths_[row_start + column]) {
                depths_[row_start + column] = farthest;
                owners_[row_start + column] = number;
            }
        }
        // Cells that it covers only in part are covered together with other covers: every pixel of a cell
        // that some cover holds lies no deeper than the farthest of those covers there.
        for (int column = reached_first / cell_width; column <= reached_last / cell_width; ++column) {
            if (column >= first_whole && column <= last_whole) continue;
            // Where the cell is already covered as near, covering it together would not bring it nearer.
            const std::size_t at_cell = cell(column, row);
            const double farthest = farthest_in(column, row);
            if (!(farthest < depths_[at_cell])) continue;
            std::uint32_t held = 0;
            for (int line = 0; line < lines; ++line) {
                const int low = std::max(firsts[line], column * cell_width);
                const int high = std::min(lasts[line], column * cell_width + cell_width - 1);
                if (low > high) continue;
                const std::uint32_t run = (std::uint32_t{2} << (high - low)) - 1;
                held |= run << (line * cell_width + low - column * cell_width);
            }
            if (held == 0) continue;
            if (owners_[at_cell] == no_picture) owners_[at_cell] = number;
            partly_held& part = partial_[at_cell];
            part.held |= held;
            part.farthest = std::max(part.farthest, farthest);
            if (part.held != all_pixels) continue;
            depths_[at_cell] = std::min(depths_[at_cell], part.farthest);
            part = {outside_port(column, row), -std::numeric_limits<double>::infinity()};
        }
    }
}

occlusion_map::cell_span occlusion_map::cells_within(double left, double right, double bottom,
                                                     double top) const {
    const auto cell_of = [](double at, int side) {
        return static_cast<int>(std::clamp(std::floor(at / side), -1.0, 1e6));
    };
    return {std::max(cell_of(left, cell_width), 0), std::min(cell_of(right, cell_width), columns_ - 1),
            std::max(cell_of(bottom, cell_height), 0), std::min(cell_of(top, cell_height), rows_ - 1)};
}

occlusion_map::screen_point occlusion_map::to_screen(double x, double y, double z, double w) const {
    const double scale = 1 / w;
    return {(x * scale + 1) * width_ / 2, (y * scale + 1) * height_ / 2, (z * scale + 1) / 2};
}

std::uint32_t occlusion_map::outside_port(int column, int row) const {
    std::uint32_t outside = 0;
    if (column + 1 < columns_ && row + 1 < rows_) return outside;
    for (int line = 0; line < cell_height; ++line) {
        for (int across = 0; across < cell_width; ++across) {
            if (column * cell_width + across >= width_ || row * cell_height + line >= height_)
                outside |= std::uint32_t{1} << (line * cell_width + across);
        }
    }
    return outside;
}

bool occlusion_map::behind(const cover_picture& shape, std::span<const screen_point> corners) const {
    const std::span<const edge_line> edges(shape.edges.data(), shape.edge_count);
    return std::ranges::all_of(corners, [&](const screen_point& p) {
        const double depth = shape.origin.depth + shape.slope_x * (p.x - shape.origin.x) +
                             shape.slope_y * (p.y - shape.origin.y);
        return depth + margin_ < p.depth && std::ranges::all_of(edges, [&](const edge_line& e) {
                   return e.a * p.x + e.b * p.y + e.c >= inside_by_;
               });
    });
}

bool occlusion_map::hides(const bounds3& box, const clip_transform& transform) const {
    if (depths_.empty() || box.empty()) return false;
    std::array<clip_point, 8> corners;
    // The transform is affine, so each corner is the lowest one and a sum of the box's edges.
    const clip_point low = transform(box.low);
    const std::array<clip_point, 3> edges{transform.along(0, double{box.high.x} - box.low.x),
                                          transform.along(1, double{box.high.y} - box.low.y),
                                          transform.along(2, double{box.high.z} - box.low.z)};
    for (int n = 0; n < 8; ++n) {
        corners[n] = low;
        for (int axis = 0; axis < 3; ++axis) {
            if ((n >> axis & 1) == 0) continue;
            for (int row = 0; row < 4; ++row) corners[n][row] += edges[axis][row];
        }
    }
    return hides_within(corners);
}

bool occlusion_map::hides(std::span<const mesh_vertex> quad, const clip_transform& transform) const {
    if (depths_.empty() || quad.size() != 4) return false;
    std::array<clip_point, 4> corners;
    for (std::size_t n = 0; n < corners.size(); ++n) corners[n] = transform(quad[n].position);
    return hides_within(corners);
}

bool occlusion_map::hides_within(std::span<const clip_point> corners) const {
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    double bottom = left;
    double top = -left;
    double nearest = left;
    std::array<screen_point, 8> projected;
    for (std::size_t n = 0; n < corners.size(); ++n) {
        const auto [x, y, z, w] = corners[n];
        // Reaching to the eye's side of the near plane, it could be seen anywhere.
        if (!(w > 0) || !(z >= -w) || !std::isfinite(x) || !std::isfinite(y)) return false;
        projected[n] = to_screen(x, y, z, w);
        const auto [across, up, depth] = projected[n];
        left = std::min(left, across);
        right = std::max(right, across);
        bottom = std::min(bottom, up);
        top = std::max(top, up);
        nearest = std::min(nearest, depth);
    }
    const std::span<const screen_point> pictured(projected.data(), corners.size());
    // Its picture lies within the outline of its corners' pictures; a pixel is reached where its centre is.
    const auto [first_column, last_column, first_row, last_row] =
        cells_within(left - 1, right + 1, bottom - 1, top + 1);
    if (first_column > last_column || first_row > last_row) return true;
    // Where some cell is not covered nearer, the box may still lie wholly behind a cover that reaches beyond
    // that cell: the floor over a cellar, near the horizon, where the depths of a cell's rows lie far apart.
    // The difference between the depth of a point and that of the cover at its picture is a ratio of two
    // affine functions of the point, so over the box it is least at a corner; and the picture of the box lies
    // within that of its corners. A cover is tried where the first cell that fails lies, and where the last
    // one does.
    const auto first_failing = [&]() -> std::optional<std::size_t> {
        for (int row = first_row; row <= last_row; ++row) {
            for (int column = first_column; column <= last_column; ++column) {
                if (!(at(column, row) + margin_ < nearest)) return cell(column, row);
            }
        }
        return std::nullopt;
    };
    const std::optional<std::size_t> first = first_failing();
    if (!first) return true;
    const auto hidden_by = [&](std::size_t failing) {
        const std::uint32_t owner = owners_[failing];
        return owner != no_picture && behind(pictures_[owner], pictured);
    };
    if (hidden_by(*first)) return true;
    for (int row = last_row; row >= first_row; --row) {
        for (int column = last_column; column >= first_column; --column) {
            if (at(column, row) + margin_ < nearest) continue;
            const std::size_t last = cell(column, row);
            return owners_[last] != owners_[*first] && hidden_by(last);
        }
    }
    return false;
}

}  // namespace brackwind
