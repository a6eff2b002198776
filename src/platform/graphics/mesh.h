// Textured quads in the world: x to the right and y downward as on the map, z the height.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "platform/images/tile_sheet.h"

namespace brackwind {

struct point3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr point3 operator+(point3 a, point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr bool operator==(point3, point3) = default;
};

struct mesh_vertex {
    point3 position;
    float u = 0;
    float v = 0;
};

// A part of a texture, from 0 to 1 both ways.
struct texture_area {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

// Lies outside every texture: a quad with this area is drawn as a face that has none.
inline constexpr texture_area no_texture_area{-2, -2, -1, -1};

// Drawn in by a hair, so that no sample at a quad's edge lands in the neighbouring tile. A number that names
// no tile gives a face without a texture, so that it cannot be taken for the selection marker.
constexpr texture_area tile_texture_area(int tile) {
    if (!is_tile(tile)) return no_texture_area;
    constexpr float hair = 1.0f / 64;
    const pixel_rect area = tile_area(tile);
    return {(area.x + hair) / sheet_size, (area.y + hair) / sheet_size, (area.x + area.w - hair) / sheet_size,
            (area.y + area.h - hair) / sheet_size};
}

// Four vertices to a quad, each quad one triangle strip that shows from both sides.
class quad_list {
public:
    // The corners take the area's bottom left, bottom right, top left and top right.
    void add(point3 c1, point3 c2, point3 c3, point3 c4, texture_area area = {}) {
        vertices_.insert(vertices_.end(), {{c1, area.left, area.bottom},
                                           {c2, area.right, area.bottom},
                                           {c3, area.left, area.top},
                                           {c4, area.right, area.top}});
    }
    void reserve(std::size_t quads) { vertices_.reserve(4 * quads); }
    void clear() { vertices_.clear(); }

    std::size_t size() const { return vertices_.size() / 4; }
    std::span<const mesh_vertex> vertices() const { return vertices_; }

private:
    std::vector<mesh_vertex> vertices_;
};

// An upright box that holds points; empty while it holds none.
struct bounds3 {
    point3 low{infinity, infinity, infinity};
    point3 high{-infinity, -infinity, -infinity};

    void take(point3 p);
    bool empty() const { return !(low.x <= high.x); }

private:
    static constexpr float infinity = std::numeric_limits<float>::infinity();
};

// The quads of one area of a mesh: numbers `first` to `first + count` of its quads by piece.
struct mesh_piece {
    bounds3 bounds;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    float area = 0;  // of all its quads together
};

// Quads that no longer change. Like a texture it is plain shared data, kept in video memory while it lives.
// It is split into pieces by area, so that a view draws only the pieces that it can show; those it draws keep
// the order in which their quads were added.
class mesh {
public:
    mesh() = default;
    explicit mesh(quad_list quads);

    // In the order in which they were added, which is the order in which they are drawn.
    std::span<const mesh_vertex> vertices() const;
    // The quads' numbers piece after piece, those of one piece in the order in which they were added. Quads
    // that coincide lie in the same piece.
    std::span<const std::uint32_t> quads_by_piece() const;
    std::span<const mesh_piece> pieces() const;
    // Holds every piece's bounds.
    bounds3 bounds() const;
    // Stands for the mesh while the mesh or a copy of it lives.
    std::shared_ptr<const void> shared_data() const { return shape_; }

private:
    struct shape;
    std::shared_ptr<const shape> shape_;
};

}  // namespace brackwind
