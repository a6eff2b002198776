#include "platform/graphics/mesh.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/graphics/overdraw.h"

namespace brackwind {
namespace {

// Two floors across and one layer high: small enough for walls to hide whole pieces, and for the ground to
// lie in pieces apart from the floors above it; large enough to be tested quickly.
constexpr float piece_side = 64;
constexpr float piece_height = 32;

struct area_key {
    std::int64_t row = 0;
    std::int64_t column = 0;
    std::int64_t layer = 0;
    friend auto operator<=>(const area_key&, const area_key&) = default;
};

std::int64_t cell_of(float coordinate, float side) {
    // A stored place is bounded long before this, but a quad from elsewhere need not be.
    constexpr float reach = 1e15f;
    return std::isfinite(coordinate)
               ? static_cast<std::int64_t>(std::floor(std::clamp(coordinate, -reach, reach) / side))
               : 0;
}

// By the centre, so that quads that coincide share a piece.
area_key area_of(std::span<const mesh_vertex> corners) {
    point3 centre;
    for (const mesh_vertex& corner : corners) {
        centre.x += corner.position.x / 4;
        centre.y += corner.position.y / 4;
        centre.z += corner.position.z / 4;
    }
    return {cell_of(centre.y, piece_side), cell_of(centre.x, piece_side), cell_of(centre.z, piece_height)};
}

}  // namespace

void bounds3::take(point3 p) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
}

struct mesh::shape {
    quad_list quads;
    std::vector<std::uint32_t> by_piece;
    std::vector<mesh_piece> pieces;
    bounds3 bounds;
};

mesh::mesh(quad_list quads) {
    auto made = std::make_shared<shape>();
    const std::span<const mesh_vertex> vertices = quads.vertices();
    std::vector<std::pair<area_key, std::uint32_t>> keyed;
    keyed.reserve(quads.size());
    for (std::uint32_t quad = 0; quad < quads.size(); ++quad)
        keyed.emplace_back(area_of(vertices.subspan(4 * std::size_t{quad}, 4)), quad);
    std::ranges::sort(keyed);

    made->by_piece.reserve(keyed.size());
    for (std::size_t n = 0; n < keyed.size(); ++n) {
        if (n == 0 || keyed[n].first != keyed[n - 1].first)
            made->pieces.push_back({.first = static_cast<std::uint32_t>(n)});
        mesh_piece& piece = made->pieces.back();
        const std::span<const mesh_vertex> corners = vertices.subspan(4 * std::size_t{keyed[n].second}, 4);
        for (const mesh_vertex& corner : corners) piece.bounds.take(corner.position);
        // The estimate of covering takes a quad for the parallelogram of its first three corners.
        const point3 first = corners[0].position;
        piece.bounds.take(corners[1].position + corners[2].position + point3{-first.x, -first.y, -first.z});
        piece.area += quad_area(corners);
        ++piece.count;
        made->by_piece.push_back(keyed[n].second);
    }
    for (const mesh_piece& piece : made->pieces) {
        if (piece.bounds.empty()) continue;
        made->bounds.take(piece.bounds.low);
        made->bounds.take(piece.bounds.high);
    }
    made->quads = std::move(quads);
    shape_ = std::move(made);
}

std::span<const mesh_vertex> mesh::vertices() const {
    return shape_ ? shape_->quads.vertices() : std::span<const mesh_vertex>();
}

std::span<const std::uint32_t> mesh::quads_by_piece() const {
    return shape_ ? std::span<const std::uint32_t>(shape_->by_piece) : std::span<const std::uint32_t>();
}

bounds3 mesh::bounds() const {
    return shape_ ? shape_->bounds : bounds3();
}

std::span<const mesh_piece> mesh::pieces() const {
    return shape_ ? std::span<const mesh_piece>(shape_->pieces) : std::span<const mesh_piece>();
}

}  // namespace brackwind
