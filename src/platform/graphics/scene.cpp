/*
 * Turns a camera and a port into one projection, then sends meshes and quads to the renderer with
 * it. The constructor opens the scene on the renderer and stores projection and eye; each `draw`
 * joins them with the offset and turn from its own options. The renderer is held by reference and
 * has to outlive the scene.
 */
#include "platform/graphics/scene.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/graphics/renderer.h"

namespace brackwind {
namespace {

constexpr glm::vec3 up{0, 0, 1};

glm::vec3 as_vector(point3 p) {
    return {p.x, p.y, p.z};
}

std::array<float, 16> as_array(const glm::mat4& matrix) {
    std::array<float, 16> values{};
    std::copy_n(glm::value_ptr(matrix), values.size(), values.begin());
    return values;
}

solid_pass make_pass(const std::array<float, 16>& projection, point3 eye, const mesh_options& options) {
    // The mesh is turned about its own origin first and moved afterwards. With the angle negated,
    // a turn of 90 takes +x to -y.
    const glm::mat4 placing =
        glm::rotate(glm::translate(glm::mat4(1), as_vector(options.offset)), glm::radians(-options.turn), up);
    // Placing only turns and moves, so w stays 1 and needs no division. With offset (10, 0, 0) and
    // no turn, an eye at (15, 0, 0) becomes (5, 0, 0).
    const glm::vec4 own_eye = glm::inverse(placing) * glm::vec4(as_vector(eye), 1);
    return {as_array(glm::make_mat4(projection.data()) * placing),
            {own_eye.x, own_eye.y, own_eye.z},
            options.alpha_test,
            options.depth_test,
            options.opacity,
            options.cull};
}

}  // namespace

scene::scene(painter& paint, rect port, const camera& view) : target_(paint.target_), eye_(view.eye) {
    const rect box = paint.snapped(port);
    paint.stop_keeping();
    target_.begin_scene(
        {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w), static_cast<int>(box.h)});
    // With y downward and z up the world is left-handed.
    projection_ = as_array(glm::perspectiveLH_NO(glm::radians(view.field_of_view), port.w / port.h,
                                                 view.near_plane, view.far_plane) *
                           glm::lookAtLH(as_vector(view.eye), as_vector(view.target), up));
}

void scene::draw(const mesh& shape, const texture& picture, const mesh_options& options) {
    target_.draw_mesh(shape, picture, make_pass(projection_, eye_, options));
}

void scene::draw(const quad_list& quads, const texture& picture, const mesh_options& options) {
    target_.draw_quads(quads, picture, make_pass(projection_, eye_, options));
}

}  // namespace brackwind
