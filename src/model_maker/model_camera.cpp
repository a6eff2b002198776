/*
 * The preview's camera is kept as a direction, a height and a distance from the axis; dragging and
 * zooming change these, and preview_camera turns them into an eye and a target for each drawing.
 */
#include "model_maker/model_camera.h"

#include <algorithm>

#include "runtime/build/directions.h"
#include "runtime/build/geometry.h"

namespace brackwind {
namespace {

constexpr double pixels_per_degree = 2;
constexpr double pixels_per_unit_of_height = 5;
constexpr double highest_eye = 96;

constexpr double zoom_per_frame = 2;
constexpr double nearest_eye = 5;
constexpr double farthest_eye = 200;

}  // namespace

void drag_camera(model_maker_state& state, point movement) {
    // A movement of 10 to the right lowers the direction by 5 degrees; 10 downward raises the eye
    // by 2, within 0 to 96.
    state.mm_cam_dir -= movement.x / pixels_per_degree;
    state.mm_cam_z = std::clamp(state.mm_cam_z + movement.y / pixels_per_unit_of_height, 0.0, highest_eye);
}

void zoom_camera(model_maker_state& state, zoom way) {
    state.mm_cam_len =
        std::clamp(state.mm_cam_len + static_cast<int>(way) * zoom_per_frame, nearest_eye, farthest_eye);
}

camera preview_camera(const model_maker_state& state, const block_shape* selected) {
    // The distance is measured level with the floor, so raising the eye does not bring it nearer
    // to the axis.
    const auto [mm_cam_x, mm_cam_y] = step_along(state.mm_cam_dir, state.mm_cam_len);
    return {.eye = {mm_cam_x, mm_cam_y, level_units(state.mm_cam_z)},
            .target = {0, 0, selected ? level_units(selected->cz + selected->ch / 2) : 0},
            .near_plane = 0.5f,
            .far_plane = 4000};
}

}  // namespace brackwind
