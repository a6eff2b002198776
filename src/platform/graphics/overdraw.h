// Keeps a heap of quads before the eye from making one frame last minutes.
#pragma once

#include <span>
#include <vector>

#include "platform/graphics/mesh.h"

namespace brackwind {

// A level built to be played covers the view some tens of times over at most.
inline constexpr float most_views_covered = 512;

// Quads `first` to `first + count` of a drawing order.
struct quad_run {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// The area of the parallelogram of a quad's first three corners.
float quad_area(std::span<const mesh_vertex> corners);

// How many of the quads, from the first on, can be drawn before they cover the view `most_views_covered`
// times. It is an estimate from their sizes and distances, the same whichever way the eye looks.
std::size_t affordable_quads(std::span<const mesh_vertex> vertices, point3 eye);

// The same for the quads of `runs`, in their order, of which only so many are kept.
std::vector<quad_run> affordable_runs(const mesh& shape, std::vector<quad_run> runs, point3 eye);

}  // namespace brackwind
