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

// At a distance, a view of 60 degrees spans an area of twice its square.
float view_area(glm::vec3 gap) {
    return 2 * glm::dot(gap, gap);
}

// The share of the view that a rectangle could fill if the eye faced its nearest point.
float view_share(const mesh_vertex* corners, point3 eye) {
    const float area = quad_area({corners, 4});
    if (!(area > 0)) return 0;

    const glm::vec3 across = way(corners[0].position, corners[1].position);
    const glm::vec3 upward = way(corners[0].position, corners[2].position);
    glm::vec3 gap = way(corners[0].position, eye);
    for (const glm::vec3& edge : {across, upward})
        gap -= edge * std::clamp(glm::dot(gap, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    return area < view_area(gap) ? area / view_area(gap) : 1;
}

// No quad of the piece lies nearer to the eye than its bounds, so none can fill more than this.
float most_covered(const mesh_piece& piece, point3 eye) {
    const auto outside = [](float value, float low, float high) {
        return value < low ? low - value : (value > high ? value - high : 0.0f);
    };
    const glm::vec3 gap{outside(eye.x, piece.bounds.low.x, piece.bounds.high.x),
                        outside(eye.y, piece.bounds.low.y, piece.bounds.high.y),
                        outside(eye.z, piece.bounds.low.z, piece.bounds.high.z)};
    const float count = static_cast<float>(piece.count);
    return piece.area < count * view_area(gap) ? piece.area / view_area(gap) : count;
}

}  // namespace

float quad_area(std::span<const mesh_vertex> corners) {
    const glm::vec3 across = way(corners[0].position, corners[1].position);
    const glm::vec3 upward = way(corners[0].position, corners[2].position);
    return std::sqrt(glm::dot(across, across) * glm::dot(upward, upward));
}

std::size_t affordable_quads(std::span<const mesh_vertex> vertices, point3 eye) {
    std::size_t count = 0;
    for (float covered = 0; count < vertices.size() / 4 && covered < most_views_covered; ++count)
        covered += view_share(&vertices[4 * count], eye);
    return count;
}

std::size_t affordable_quads(const mesh& shape, std::span<const mesh_piece* const> pieces,
                             std::span<const std::uint32_t> quads, point3 eye) {
    // Nearly every frame is settled by the pieces' bounds alone; the margin keeps rounding on the safe side.
    constexpr float sure_below = 0.99f * most_views_covered;
    float most = 0;
    for (const mesh_piece* piece : pieces) most += most_covered(*piece, eye);
    if (most < sure_below) return quads.size();

    const std::span<const mesh_vertex> vertices = shape.vertices();
    float covered = 0;
    for (std::size_t count = 0; count < quads.size(); ++count) {
        if (covered >= most_views_covered) return count;
        covered += view_share(&vertices[4 * std::size_t{quads[count]}], eye);
    }
    return quads.size();
}

}  // namespace brackwind
