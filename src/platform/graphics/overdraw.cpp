#include "platform/graphics/overdraw.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace brackwind {
namespace {

glm::vec3 way(point3 from, point3 to) {
    return {to.x - from.x, to.y - from.y, to.z - from.z};
}

// The share of the view that a rectangle could fill if the eye faced its nearest point.
float view_share(const mesh_vertex* corners, point3 eye) {
    const glm::vec3 across = way(corners[0].position, corners[1].position);
    const glm::vec3 upward = way(corners[0].position, corners[2].position);
    const float area = std::sqrt(glm::dot(across, across) * glm::dot(upward, upward));
    if (!(area > 0)) return 0;

    glm::vec3 gap = way(corners[0].position, eye);
    for (const glm::vec3& edge : {across, upward})
        gap -= edge * std::clamp(glm::dot(gap, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    // At a distance, a view of 60 degrees spans an area of twice its square.
    const float view_area = 2 * glm::dot(gap, gap);
    return area < view_area ? area / view_area : 1;
}

}  // namespace

std::size_t affordable_quads(std::span<const mesh_vertex> vertices, point3 eye) {
    std::size_t count = 0;
    for (float covered = 0; count < vertices.size() / 4 && covered < most_views_covered; ++count)
        covered += view_share(&vertices[4 * count], eye);
    return count;
}

}  // namespace brackwind
