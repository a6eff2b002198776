#include "level_editor/segment_picking.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "runtime/build/geometry.h"

namespace brackwind {
namespace {

// A direction that goes one unit ahead of the eye, so that lengths along it are depths in the view.
struct sight_line {
    glm::dvec3 origin;
    glm::dvec3 direction;
};

glm::dvec3 as_vector(point3 p) {
    return {p.x, p.y, p.z};
}

sight_line line_through(const camera& view, rect port, point place) {
    const glm::dvec3 ahead = glm::normalize(as_vector(view.target) - as_vector(view.eye));
    const glm::dvec3 right = glm::normalize(glm::cross({0, 0, 1}, ahead));
    const glm::dvec3 up = glm::cross(ahead, right);
    const double units_per_pixel = 2 * std::tan(glm::radians(view.field_of_view / 2.0)) / port.h;
    const point off_centre = place + point{0.5f, 0.5f} - port.centre();
    return {as_vector(view.eye),
            ahead + (right * double{off_centre.x} - up * double{off_centre.y}) * units_per_pixel};
}

// Every quad of a segment is a rectangle, so three corners describe it.
std::optional<double> depth_of_hit(const sight_line& line, std::span<const mesh_vertex> quad) {
    const glm::dvec3 corner = as_vector(quad[0].position);
    const glm::dvec3 width = as_vector(quad[1].position) - corner;
    const glm::dvec3 height = as_vector(quad[2].position) - corner;
    const glm::dvec3 normal = glm::cross(width, height);
    const double approach = glm::dot(normal, line.direction);
    if (approach == 0) return std::nullopt;

    const double depth = glm::dot(normal, corner - line.origin) / approach;
    const glm::dvec3 hit = line.origin + line.direction * depth - corner;
    const auto within = [&](glm::dvec3 side) {
        const double along = glm::dot(hit, side);
        return along >= 0 && along <= glm::dot(side, side);
    };
    return within(width) && within(height) ? std::optional(depth) : std::nullopt;
}

}  // namespace

class_instance* pick_segment(class_level& level, const camera& view, rect port, point place) {
    // Of two faces in one plane the later is drawn on top, and rounding must not decide otherwise.
    constexpr double same_depth = 1e-6;
    const sight_line line = line_through(view, port, place);
    class_instance* nearest = nullptr;
    double nearest_depth = view.far_plane;
    quad_list quads;
    for (class_instance& placed : level.instances) {
        if (!placed.object) continue;
        quads.clear();
        add_segment(quads, placed.object->kind, build_position(placed), placed.sprite);
        for (std::size_t quad = 0; quad < quads.size(); ++quad) {
            const auto depth = depth_of_hit(line, quads.vertices().subspan(4 * quad, 4));
            if (!depth || *depth < view.near_plane || *depth > nearest_depth + same_depth) continue;
            nearest = &placed;
            nearest_depth = *depth;
        }
    }
    return nearest;
}

}  // namespace brackwind
