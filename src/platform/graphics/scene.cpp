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

solid_pass make_pass(const std::array<float, 16>& projection, const mesh_options& options) {
    const glm::mat4 moved = glm::translate(glm::make_mat4(projection.data()), as_vector(options.offset));
    return {as_array(glm::rotate(moved, glm::radians(-options.turn), up)), options.alpha_test,
            options.depth_test, options.opacity};
}

}  // namespace

scene::scene(painter& paint, rect port, const camera& view) : target_(paint.target_) {
    const rect box = paint.snapped(port);
    target_.begin_scene(
        {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w), static_cast<int>(box.h)});
    // With y downward and z up the world is left-handed.
    projection_ = as_array(glm::perspectiveLH_NO(glm::radians(view.field_of_view), port.w / port.h,
                                                 view.near_plane, view.far_plane) *
                           glm::lookAtLH(as_vector(view.eye), as_vector(view.target), up));
}

void scene::draw(const mesh& shape, const texture& picture, const mesh_options& options) {
    target_.draw_mesh(shape, picture, make_pass(projection_, options));
}

void scene::draw(const quad_list& quads, const texture& picture, const mesh_options& options) {
    target_.draw_quads(quads, picture, make_pass(projection_, options));
}

}  // namespace brackwind
