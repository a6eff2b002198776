/*
 * Shows the model under construction and lets a drag on it move the camera. The blocks are a mesh
 * that stays as it is until rebuild is called, so whoever changes the model or the selection must
 * call it. The camera, the grid switch and the collision box are read from the app state and the
 * model at each drawing, and so need no rebuild. The grid and the textures are made once, with the
 * object.
 */
#include "model_maker/model_preview.h"

#include <algorithm>
#include <utility>

#include "model_maker/editor_looks.h"
#include "model_maker/model_camera.h"
#include "runtime/build/geometry.h"

namespace brackwind {
namespace {

constexpr rect camera_drag_area = rect::spanning(0, 80, 590, 450);
constexpr float box_opacity = 0.7f;
// Keeps the grid and the box out of the planes of the blocks' faces, where they would flicker.
constexpr float clearance = 0.04f;

constexpr int picture_size = 256;

// Lines along the edges of `cells` by `cells` squares.
void rule(image& picture, int cells, int thickness, color ink) {
    for (int line = 0; line <= cells; ++line) {
        const int start =
            std::clamp(line * picture_size / cells - thickness / 2, 0, picture_size - thickness);
        picture.fill({start, 0, thickness, picture_size}, ink);
        picture.fill({0, start, picture_size, thickness}, ink);
    }
}

texture make_grid_texture() {
    image picture(picture_size, picture_size, theme::card);
    // The fine lines go first, so that the brighter ones through the middle and round the rim
    // cover them.
    rule(picture, 8, 2, theme::panel);
    rule(picture, 2, 2, theme::raised.mixed(white, 0.15f));
    return texture(std::move(picture), sampling::smooth);
}

texture make_box_texture() {
    image picture(picture_size, picture_size, box_accent.faded(0.25f));
    // One cell means lines along the rim only, which outline each face of the box.
    rule(picture, 1, 5, box_accent);
    return texture(std::move(picture), sampling::smooth);
}

mesh make_grid() {
    constexpr float half = segment_size / 2;
    quad_list quads;
    quads.add({-half, half, -clearance}, {half, half, -clearance}, {-half, -half, -clearance},
              {half, -half, -clearance});
    return mesh(std::move(quads));
}

// The faces that look away from the eye come first, so that they show through the others.
quad_list box_faces(const model_shape& model, point3 eye) {
    // Width and length spread evenly about the axis, so half of each is enough; height starts at
    // the floor and is handled apart.
    const point3 half{level_units(model.cw / 2) + clearance, level_units(model.cl / 2) + clearance, 0};
    const float top = level_units(model.ch) + clearance;
    quad_list faces;
    // Each face is added in exactly one of the two passes. With the eye at x 5 and faces at 1 and
    // -1, the products are 4 and -6, so the face at -1 goes in the first pass and the one at 1 in
    // the second.
    for (const bool facing : {false, true}) {
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * half.x;
            const float y = side * half.y;
            // The lower face lies at 0, still clear of the grid just below the floor.
            const float z = side > 0 ? top : 0;
            if ((side * (eye.x - x) > 0) == facing) add_upright(faces, {x, -y}, {x, y}, 0, top, {});
            if ((side * (eye.y - y) > 0) == facing) add_upright(faces, {-x, y}, {x, y}, 0, top, {});
            if ((side * (eye.z - z) > 0) == facing) faces.add({-x, y, z}, {x, y, z}, {-x, -y, z}, {x, -y, z});
        }
    }
    return faces;
}

}  // namespace

model_preview::model_preview(brackwind::stage& stage, app_state& app, const class_model& model)
    : screen_object(stage, "model_preview", camera_drag_area, editor_depth::preview),
      app_(app),
      model_(model),
      grid_(make_grid()),
      grid_texture_(make_grid_texture()),
      box_texture_(make_box_texture()) {}

void model_preview::rebuild() {
    quad_list quads;
    // Selected blocks get their marker built into the mesh, which is why a mere change of
    // selection calls for a rebuild too.
    render_model(quads, {}, model_, selected_blocks::marker);
    blocks_ = mesh(std::move(quads));
}

void model_preview::on_hold_anywhere() {
    if (!stage().held_in(bounds)) return;
    const point place = pointer();
    // With no earlier place the movement is zero, so the camera does not jump at the first touch.
    // From (100, 200) to (110, 205) it is (10, 5): 5 degrees round and 1 unit up.
    drag_camera(app_.model_maker_state, place - std::exchange(previous_pointer_, place).value_or(place));
}

void model_preview::draw(painter& paint) const {
    draw_scene(paint);
    const rect hint_place{preview_port.x + 16, preview_port.y + 8, preview_port.w - 32, 24};
    paint.draw_label("Drag to look around", hint_place, theme::small.colored(theme::grey));
}

void model_preview::draw_scene(painter& paint) const {
    const model_maker_state& state = app_.model_maker_state;
    // A selected block becomes what the camera looks at; with none it looks at the floor.
    const camera view = preview_camera(state, app_.editor_selection.current_component.get());
    scene world(paint, preview_port, view);
    if (state.mm_grid) world.draw(grid_, grid_texture_, {.alpha_test = false});
    world.draw(blocks_, app_.project_store.texture_sprite);
    // Drawn last because it is translucent and has to blend over the blocks and the grid. Its
    // faces are sorted for the current eye, so they are made afresh at each drawing.
    if (state.mm_edit_collbox)
        world.draw(box_faces(model_, view.eye), box_texture_, {.alpha_test = false, .opacity = box_opacity});
}

}  // namespace brackwind
