// Textured quads in the world: x to the right and y downward as on the map, z the height.
#pragma once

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

// Quads that no longer change. Like a texture it is plain shared data, kept in video memory while it lives.
class mesh {
public:
    mesh() = default;
    explicit mesh(quad_list quads) : quads_(std::make_shared<const quad_list>(std::move(quads))) {}

    std::span<const mesh_vertex> vertices() const {
        return quads_ ? quads_->vertices() : std::span<const mesh_vertex>();
    }
    const std::shared_ptr<const quad_list>& shared_quads() const { return quads_; }

private:
    std::shared_ptr<const quad_list> quads_;
};

}  // namespace brackwind
