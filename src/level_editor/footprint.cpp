/*
 * Finds the outline that an object's type gets on the plan, and strokes it. footprint_of picks a
 * shape, a half size and an ink by the kind of object, or nothing, and draw_footprint then needs
 * no knowledge of the object. The two are separate, so an outline can be held and compared without
 * being drawn.
 */
#include "level_editor/footprint.h"

#include "platform/graphics/painter.h"
#include "runtime/build/actor_records.h"
#include "runtime/build/geometry.h"
#include "runtime/build/level_mesh.h"

namespace brackwind {
namespace {

constexpr color foe_ink{255, 0, 255};
constexpr color item_ink{128, 0, 128};
constexpr color arms_ink{255, 160, 64};
constexpr color design_ink{0, 0, 255};

std::optional<footprint> model_footprint(const class_model* model) {
    if (!model) return std::nullopt;
    return footprint{footprint::shape::rectangle, {level_units(model->cw), level_units(model->cl)}, white};
}

// One that turns to face the player has no fixed outline.
std::optional<footprint> design_footprint(const property_table& props, float size) {
    constexpr float half_thickness = 2;
    if (!props.flag("lock_direction")) return std::nullopt;
    // A direction of 0 lies along x. With a size of 32 that gives half sizes of 32 and 2, drawn as
    // a bar of 64 by 4; other directions swap the two.
    const bool along_x = props.whole("model_direction") == 0;
    return footprint{footprint::shape::rectangle,
                     along_x ? point{size, half_thickness} : point{half_thickness, size}, design_ink};
}

}  // namespace

std::optional<footprint> footprint_of(const object_record& object, const project_store& store) {
    // Turns half the object's width into editor pixels. It is a lambda so that kinds without a use
    // for it never read the property.
    const auto size = [&] { return editor_pixels_per_unit * half_width_of(object.props); };
    const auto circle = [&](color ink) { return footprint{footprint::shape::circle, {size(), size()}, ink}; };

    using enum object_class;
    switch (object.kind) {
    case class_fps_model: return model_footprint(model_of(object, store));
    case class_fps_design: return design_footprint(object.props, size());
    case class_fps_enemy:
    case class_fps_monster: return circle(foe_ink);
    case class_fps_key:
    case class_fps_collectable:
    case class_fps_switch:
    case class_fps_medkit:
    case class_fps_teleport_start:
    case class_fps_teleport_end: return circle(item_ink);
    case class_fps_ammo:
    case class_fps_weapon: return circle(arms_ink);
    default: return std::nullopt;
    }
}

void draw_footprint(painter& paint, const footprint& outline, point centre) {
    constexpr float thickness = 2;
    if (outline.form == footprint::shape::circle)
        return paint.stroke_circle(centre, outline.half_size.x, thickness, outline.ink);
    // The rectangle is built from full sides, hence the doubling, while a circle takes the half
    // size as its radius.
    paint.stroke_rect(rect::around(centre, 2 * outline.half_size.x, 2 * outline.half_size.y), thickness,
                      outline.ink);
}

}  // namespace brackwind
