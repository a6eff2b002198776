// What a scene has already covered for certain, so that a part of a mesh that lies wholly behind it need not
// be drawn at all.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/mesh.h"

namespace brackwind {

// Takes points of a mesh's own space into the view's clip space, as the vertex shader does.
class clip_transform {
public:
    // Column after column.
    explicit clip_transform(const std::array<float, 16>& transform);

    std::array<double, 4> operator()(point3 p) const;
    // How far a step of `length` along the axis (0 to 2: x, y, z) moves a point.
    std::array<double, 4> along(int axis, double length) const;

private:
    std::array<double, 16> values_{};
};

// Quads that are drawn opaque and fill an outline of one plane together. Its corners are in the order of a
// quad's: the outline runs from the first to the second, the fourth and the third.
struct cover {
    std::array<point3, 4> corners;
    bounds3 bounds;
    std::uint32_t first_quad = 0;  // the lowest number of the quads that make it
};

// The covers that the quads for which `opaque` holds make. Quads that tile a rectangle of a plane square to
// the axes are joined into one cover: one costs less to add than many, and holds the pixels along their
// seams, which covers apart leave uncounted where a seam passes within rounding of a pixel's centre.
std::vector<cover> find_covers(std::span<const mesh_vertex> vertices, const std::vector<bool>& opaque);

// A coarse map of the view port: each cell holds a depth at which covers, one or several together, hide all
// of it. A point that lies behind that depth, with room for rounding, fails the depth test there, whichever
// is drawn first.
class occlusion_map {
public:
    // In pixels. Low, since what lies beyond a wall crowds into the few rows above its top edge.
    static constexpr int cell_width = 8;
    static constexpr int cell_height = 4;

    // Forgets all: a port of `width` x `height` pixels, whose depth buffer keeps `depth_bits` bits and whose
    // rasteriser places corners on a grid of `subpixel_bits` bits within a pixel.
    void reset(int width, int height, int depth_bits, int subpixel_bits);

    // A cover whose quads are all drawn, writing their depth. A cell takes a depth where covers hold each of
    // its pixels' centres, with room to spare: one cover alone, or several together at the farthest of them.
    void add(const cover& shape, const clip_transform& transform);

    // True only where no pixel of `box` could pass the depth test: where every cell that it reaches is
    // covered nearer, or where it lies wholly behind one cover that covers all of its picture.
    bool hides(const bounds3& box, const clip_transform& transform) const;
    // The same for a quad: each of its two triangles lies within the outline of its corners.
    bool hides(std::span<const mesh_vertex> quad, const clip_transform& transform) const;

private:
    using clip_point = std::array<double, 4>;
    struct screen_point {
        double x, y, depth;
    };
    // A line in the picture, a x + b y + c = 0, with a and b of length 1; the cover lies where it is
    // positive.
    struct edge_line {
        double a, b, c;
    };
    // A cover's picture, cut to the view: its outline, and its depth, which is linear across the picture.
    struct cover_picture {
        static constexpr std::size_t most_edges = 10;
        std::array<edge_line, most_edges> edges{};
        std::size_t edge_count = 0;
        screen_point origin;
        double slope_x = 0;
        double slope_y = 0;
    };
    static constexpr std::uint32_t no_picture = 0xffffffff;

    // The cells from the first to the last column and row, each within the port.
    struct cell_span {
        int first_column, last_column, first_row, last_row;
    };
    cell_span cells_within(double left, double right, double bottom, double top) const;

    void add_polygon(std::span<const clip_point> outline);
    // Whether what lies within the outline of these points, at most eight, is hidden.
    bool hides_within(std::span<const clip_point> corners) const;
    // Whether every corner of a box's picture lies well within `shape` and clearly behind it.
    bool behind(const cover_picture& shape, std::span<const screen_point> corners) const;
    // A point of clip space in the port's pixels, and its depth.
    screen_point to_screen(double x, double y, double z, double w) const;
    // The bits of a cell's pixels that lie outside the port, line by line from the bottom.
    std::uint32_t outside_port(int column, int row) const;
    std::size_t cell(int column, int row) const { return static_cast<std::size_t>(row) * columns_ + column; }
    double& at(int column, int row) { return depths_[cell(column, row)]; }
    double at(int column, int row) const { return depths_[cell(column, row)]; }

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    double margin_ = 0;
    double inside_by_ = 0;
    std::vector<double> depths_;
    // The pixels of each cell that covers hold without yet holding all, and the farthest of those covers
    // there.
    struct partly_held {
        std::uint32_t held = 0;
        double farthest = 0;
    };
    static constexpr std::uint32_t all_pixels = 0xffffffff;
    static_assert(cell_width * cell_height == 32);
    std::vector<partly_held> partial_;

    // For each cell, the picture that gave it its depth.
    std::vector<std::uint32_t> owners_;
    std::vector<cover_picture> pictures_;
    std::size_t pictures_used_ = 0;
};

}  // namespace brackwind
