// Keeps a heap of quads before the eye from making one frame last minutes.
#pragma once

#include <span>

#include "platform/graphics/mesh.h"

namespace brackwind {

// A level built to be played covers the view some tens of times over at most.
inline constexpr float most_views_covered = 512;

// The area of the parallelogram of a quad's first three corners.
float quad_area(std::span<const mesh_vertex> corners);

// How many of the quads, from the first on, can be drawn before they cover the view `most_views_covered`
// times. It is an estimate from their sizes and distances, the same whichever way the eye looks.
std::size_t affordable_quads(std::span<const mesh_vertex> vertices, point3 eye);

// The same for `quads`, numbers of quads of `shape` in the order in which they are drawn, all of which lie in
// `pieces`.
std::size_t affordable_quads(const mesh& shape, std::span<const mesh_piece* const> pieces,
                             std::span<const std::uint32_t> quads, point3 eye);

}  // namespace brackwind
