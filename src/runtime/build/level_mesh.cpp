/*
 * Bakes a level's fixed parts into a single mesh: the segments and, when everything is wanted, the
 * models, with the ground last.
 */
#include "runtime/build/level_mesh.h"

#include "runtime/build/geometry.h"

namespace brackwind {
namespace {

// A small file can place a large model many times over. Models that would go beyond this are not baked.
constexpr std::size_t most_quads = 500'000;
// Four sides, top and bottom, as add_block makes them; the limit is only right while the two
// agree.
constexpr std::size_t quads_per_block = 6;

}  // namespace

const class_model* model_of(const object_record& type, const project_store& store) {
    if (type.kind != object_class::class_fps_model) return nullptr;
    return store.find_model(type.props.text("model", "-1"));
}

mesh make_level_model(const class_level& level, const project_store& store, build_scope scope) {
    quad_list quads;
    for (const class_instance& placed : level.instances) {
        const object_record* const type = placed.object.get();
        if (!type) continue;
        add_segment(quads, type->kind, build_position(placed), segment_tile(placed));

        const class_model* const model = scope == build_scope::everything ? model_of(*type, store) : nullptr;
        // Tested before a model is added, so none is baked in part. With 1000 blocks each, 83
        // models make 498000 quads and the 84th is left out; a smaller one after it may still fit.
        if (model && quads.size() + quads_per_block * model->components.size() <= most_quads)
            render_model(quads, build_position(placed), *model);
    }
    if (const int ground = level.props.whole("ground_texture", no_tile); ground > no_tile)
        add_ground(quads, ground);
    return mesh(std::move(quads));
}

}  // namespace brackwind
