#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/geometry.h"
#include "platform/graphics/mesh.h"

namespace brackwind {
namespace {

using testing::ElementsAre;

void add_floor_at(quad_list& quads, float x, float y) {
    quads.add({x + 16, y - 16, 0}, {x - 16, y - 16, 0}, {x + 16, y + 16, 0}, {x - 16, y + 16, 0});
}

TEST(mesh, is_split_by_area_and_layer_and_keeps_the_order_of_each_piece) {
    quad_list quads;
    for (const point at : {point{0, 0}, point{5000, 0}, point{20, 20}, point{0, 0}, point{-5000, 9000}})
        add_floor_at(quads, at.x, at.y);
    // A wall on the layer above, over the first floor.
    quads.add({-16, 0, 32}, {16, 0, 32}, {-16, 0, 64}, {16, 0, 64});
    const mesh shape(quads);

    EXPECT_TRUE(std::ranges::equal(shape.vertices(), quads.vertices(), {}, &mesh_vertex::position,
                                   &mesh_vertex::position));
    // The two floors at the origin coincide and share a piece.
    EXPECT_THAT(shape.quads_by_piece(), ElementsAre(0, 2, 3, 5, 1, 4));
    ASSERT_EQ(shape.pieces().size(), 4);
    const mesh_piece& near = shape.pieces()[0];
    EXPECT_EQ(near.first, 0);
    EXPECT_EQ(near.count, 3);
    EXPECT_EQ(near.bounds.low, (point3{-16, -16, 0}));
    EXPECT_EQ(near.bounds.high, (point3{36, 36, 0}));
    EXPECT_FLOAT_EQ(near.area, 3 * 32 * 32);
    EXPECT_EQ(shape.pieces()[1].bounds.low, (point3{-16, 0, 32}));
    // The whole mesh reaches from the far floors' corners to the wall's top.
    EXPECT_EQ(shape.bounds().low, (point3{-5016, -16, 0}));
    EXPECT_EQ(shape.bounds().high, (point3{5016, 9016, 64}));
    EXPECT_TRUE(mesh().bounds().empty());
}

}  // namespace
}  // namespace brackwind
