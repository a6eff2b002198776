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

// Every pixel centre of a covered cell lies at least this far inside the cover.
constexpr double pixels_inside = 1;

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

void occlusion_map::reset(int width, int height, int depth_bits) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    columns_ = (width_ + cell_width - 1) / cell_width;
    rows_ = (height_ + cell_height - 1) / cell_height;
    // Never finer than single precision, whatever the buffer keeps.
    const int bits = std::clamp(depth_bits > 0 ? depth_bits : 16, 1, 24);
    margin_ = depth_steps_between * std::ldexp(1.0, -bits);
    depths_.assign(static_cast<std::size_t>(columns_) * rows_, std::numeric_limits<double>::infinity());
    owners_.assign(depths_.size(), no_picture);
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
        projected[n] = {(x / w + 1) * width_ / 2, (y / w + 1) * height_ / 2, (z / w + 1) / 2};
        left = std::min(left, projected[n].x);
        right = std::max(right, projected[n].x);
        bottom = std::min(bottom, projected[n].y);
        top = std::max(top, projected[n].y);
    }
    // Too small to hold a cell.
    if (!(right - left > cell_width && top - bottom > cell_height)) return;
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
    const std::span<const edge_line> edges(picture.edges.data(), corners.size());
    const auto inside = [&](double x, double y) {
        return std::ranges::all_of(edges, [&](const edge_line& e) { return e.a * x + e.b * y + e.c > 0; });
    };

    const auto cell_of = [](double at, int side) {
        return static_cast<int>(std::clamp(std::floor(at / side), -1.0, 1e6));
    };
    const int first_column = std::max(cell_of(left, cell_width), 0);
    const int last_column = std::min(cell_of(right, cell_width), columns_ - 1);
    const int first_row = std::max(cell_of(bottom, cell_height), 0);
    const int last_row = std::min(cell_of(top, cell_height), rows_ - 1);
    // The outermost pixel centres of a cell lie half a pixel inside it.
    constexpr double reach = pixels_inside - 0.5;
    const auto left_of = [&](int column) { return column * cell_width - reach; };
    const auto right_of = [&](int column) { return std::min((column + 1) * cell_width, width_) + reach; };
    for (int row = first_row; row <= last_row; ++row) {
        const double y0 = row * cell_height - reach;
        const double y1 = std::min((row + 1) * cell_height, height_) + reach;
        const auto holds_cell = [&](int column) {
            const double x0 = left_of(column);
            const double x1 = right_of(column);
            return inside(x0, y0) && inside(x1, y0) && inside(x0, y1) && inside(x1, y1);
        };
        // The span of the row that each edge leaves inside, as a first guess: the polygon is convex, so the
        // cells between two that it holds are held too, and only the ends are tested.
        double from = -std::numeric_limits<double>::infinity();
        double to = -from;
        for (const edge_line& e : edges) {
            for (const double y : {y0, y1}) {
                const double rest = e.b * y + e.c;
                if (e.a > 0)
                    from = std::max(from, -rest / e.a);
                else if (e.a < 0)
                    to = std::min(to, -rest / e.a);
                else if (!(rest > 0))
                    to = from;
            }
        }
        if (!(from < to)) continue;
        int first = std::max(first_column, cell_of(from + reach, cell_width));
        int last = std::min(last_column, cell_of(to - reach, cell_width));
        while (first <= last && !holds_cell(first)) ++first;
        while (last >= first && !holds_cell(last)) --last;
        // Depth is linear, so it is farthest at the corner towards which it rises.
        const double far_y = slope_y > 0 ? y1 : y0;
        for (int column = first; column <= last; ++column) {
            const double farthest = depth_at(slope_x > 0 ? right_of(column) : left_of(column), far_y);
            if (farthest < at(column, row)) {
                at(column, row) = farthest;
                owners_[cell(column, row)] = number;
            }
        }
    }
}

bool occlusion_map::behind(const cover_picture& shape, std::span<const screen_point> corners) const {
    const std::span<const edge_line> edges(shape.edges.data(), shape.edge_count);
    return std::ranges::all_of(corners, [&](const screen_point& p) {
        const double depth = shape.origin.depth + shape.slope_x * (p.x - shape.origin.x) +
                             shape.slope_y * (p.y - shape.origin.y);
        return depth + margin_ < p.depth && std::ranges::all_of(edges, [&](const edge_line& e) {
                   return e.a * p.x + e.b * p.y + e.c >= pixels_inside;
               });
    });
}

bool occlusion_map::hides(const bounds3& box, const clip_transform& transform) const {
    if (depths_.empty() || box.empty()) return false;
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    double bottom = left;
    double top = -left;
    double nearest = left;
    std::array<screen_point, 8> pictured;
    // The transform is affine, so each corner is the lowest one and a sum of the box's edges.
    const clip_point low = transform(box.low);
    const std::array<clip_point, 3> edges{transform.along(0, double{box.high.x} - box.low.x),
                                          transform.along(1, double{box.high.y} - box.low.y),
                                          transform.along(2, double{box.high.z} - box.low.z)};
    for (int n = 0; n < 8; ++n) {
        clip_point corner = low;
        for (int axis = 0; axis < 3; ++axis) {
            if ((n >> axis & 1) == 0) continue;
            for (int row = 0; row < 4; ++row) corner[row] += edges[axis][row];
        }
        const auto [x, y, z, w] = corner;
        // Reaching to the eye's side of the near plane, the box could be seen anywhere.
        if (!(w > 0) || !(z >= -w) || !std::isfinite(x) || !std::isfinite(y)) return false;
        pictured[n] = {(x / w + 1) * width_ / 2, (y / w + 1) * height_ / 2, (z / w + 1) / 2};
        const auto [across, up, depth] = pictured[n];
        left = std::min(left, across);
        right = std::max(right, across);
        bottom = std::min(bottom, up);
        top = std::max(top, up);
        nearest = std::min(nearest, depth);
    }
    // Its picture lies within the outline of its corners' pictures; a pixel is reached where its centre is.
    const auto cell_of = [](double at, int side) {
        return static_cast<int>(std::clamp(std::floor(at / side), -1.0, 1e6));
    };
    const int first_column = std::max(cell_of(left - 1, cell_width), 0);
    const int last_column = std::min(cell_of(right + 1, cell_width), columns_ - 1);
    const int first_row = std::max(cell_of(bottom - 1, cell_height), 0);
    const int last_row = std::min(cell_of(top + 1, cell_height), rows_ - 1);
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
