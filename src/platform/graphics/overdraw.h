// Keeps a heap of quads before the eye from making one frame last minutes.
#pragma once

#include <span>

#include "platform/graphics/mesh.h"

namespace brackwind {

// A level built to be played covers the view some tens of times over at most.
inline constexpr float most_views_covered = 512;

// How many of the quads, from the first on, can be drawn before they cover the view `most_views_covered`
// times. It is an estimate from their sizes and distances, the same whichever way the eye looks.
std::size_t affordable_quads(std::span<const mesh_vertex> vertices, point3 eye);

}  // namespace brackwind
