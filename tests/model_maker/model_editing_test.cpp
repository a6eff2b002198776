/*
 * Runs tables of cases through the moving of a block and the fitting of a model's box, then checks
 * where the preview camera stands and looks. No app is needed, only a store that makes the models
 * and blocks to be fitted.
 */
#include "model_maker/model_editing.h"

#include <gtest/gtest.h>

#include "model_maker/model_camera.h"

namespace brackwind {
namespace {

TEST(model_editing, a_block_moves_along_the_axis_nearest_to_the_direction_on_the_screen) {
    using enum view_direction;
    // A heading of 45 is the tie: at 44.5 "down" still moves along x, at 45 along y. The heading
    // -3600 is ten whole turns and must act like 0.
    const struct {
        view_direction direction;
        double heading, rot, x, y;
    } cases[] = {
        {down, 45, 0, 0, -1},  {down, 44.5, 0, 1, 0}, {up, 45, 0, 0, 1},    {left, 45, 0, 1, 0},
        {right, 45, 0, -1, 0}, {left, 0, 90, 1, 0},   {down, -46, 0, 0, 1}, {right, -3600, 270, 1, 0},
    };
    for (const auto& each : cases) {
        block_shape block;
        move_block(block, each.direction, each.heading, each.rot);
        EXPECT_EQ(std::pair(block.cx, block.cy), std::pair(each.x, each.y)) << "case " << &each - cases;
    }
}

// A block 8 wide at x 4 reaches 8 from the axis, so the box is 16 wide; a quarter turn swaps width
// and length. In the last case y 10 plus half of 3 is 11.5, which doubled gives 23.
TEST(model_editing, the_fitted_box_covers_the_turned_blocks) {
    const struct {
        std::vector<block_shape> blocks;
        double rot;
        std::array<double, 3> box;
    } cases[] = {
        {{}, 0, {1, 1, 1}},
        {{{4, -2, 0}}, 0, {16, 12, 8}},
        {{{4, -2, 0}}, 90, {12, 16, 8}},
        {{{4, -2, 0}}, 180, {16, 12, 8}},
        {{{0, 0, -4}, {0, 10, 0, 2, 3, 1}}, 270, {23, 8, 12}},
    };
    random_generator random(1);
    uid_maker ids(random);
    project_store store(ids);
    for (const auto& each : cases) {
        const auto model = store.make_model();
        model->rot = each.rot;
        for (const block_shape& block : each.blocks) store.add_block(*model, block);
        fit_collision_box(*model);
        EXPECT_EQ((std::array{model->cw, model->cl, model->ch}), each.box) << "case " << &each - cases;
    }
}

TEST(model_camera, circles_the_axis_and_looks_at_the_height_of_the_selected_block) {
    const camera view = preview_camera({}, nullptr);
    EXPECT_NEAR(view.eye.x, 28.28, 0.01);
    EXPECT_NEAR(view.eye.y, -28.28, 0.01);
    EXPECT_EQ(view.eye.z, 32);
    EXPECT_EQ(view.target, point3());

    // The target's height is cz 10 plus half of ch 4, while cx 5 does not pull it off the axis.
    const block_shape block{.cx = 5, .cz = 10, .ch = 4};
    EXPECT_EQ(preview_camera({}, &block).target, (point3{0, 0, 12}));
}

}  // namespace
}  // namespace brackwind
