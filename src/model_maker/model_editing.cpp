/*
 * Changes a model's records in memory only; saving and redrawing are left to the callers.
 */
#include "model_maker/model_editing.h"

#include <algorithm>
#include <cmath>

#include "platform/base/geometry.h"
#include "runtime/build/directions.h"

namespace brackwind {

void move_block(block_shape& block, view_direction direction, double heading, double rot) {
    const point step = nearest_axis(heading + static_cast<int>(direction) + rot);
    block.cx += step.x;
    block.cy += step.y;
}

void rotate_model(model_shape& model) {
    // Stays below 360: a turn from 270 gives 0.
    model.rot = std::fmod(model.rot + 90, 360);
}

void fit_collision_box(class_model& model) {
    model.cw = model.cl = model.ch = least_box_size;
    for (const auto& block : model.components) {
        // The box is centred on the axis, so an offset counts on both sides: `cx` 8 with `cw` 4
        // needs a width of 20. Height counts from the floor and is not doubled.
        model.cw = std::max(model.cw, std::abs(2 * block->cx) + block->cw);
        model.cl = std::max(model.cl, std::abs(2 * block->cy) + block->cl);
        model.ch = std::max(model.ch, std::abs(block->cz) + block->ch);
    }
    // The blocks turn with the model; the box does not.
    if (std::fmod(model.rot, 180) != 0) std::swap(model.cw, model.cl);
}

class_model& duplicate_model(project_store& store, const class_model& source) {
    class_model& copy = append(store.models, store.make_model());
    copy.name = source.name + "_dup";
    // Assigns the shape part alone, which leaves the new name and the empty block list as they
    // are.
    static_cast<model_shape&>(copy) = {
        .cw = source.cw, .cl = source.cl, .ch = source.ch, .rot = source.rot, .cmod = source.cmod};
    for (const auto& block : source.components) store.add_block(copy, *block);
    return copy;
}

}  // namespace brackwind
