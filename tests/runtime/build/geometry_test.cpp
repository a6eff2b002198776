/*
 * Checks where the corners of level geometry lie and which part of the tile sheet they show, first
 * for single segments put into a quad list, then for the mesh of a whole level. Vertices are
 * picked by index, four to a quad, so the order in which quads and corners are added is part of
 * what is tested.
 */
#include "runtime/build/geometry.h"

#include "runtime/actors/arena.h"
#include "runtime/build/level_mesh.h"

namespace brackwind {
namespace {

MATCHER_P3(is_at, x, y, z, "") {
    *result_listener << "which is " << arg.position.x << ", " << arg.position.y << ", " << arg.position.z;
    // Takes the distance between the points, with a small tolerance, as corners of columns come
    // from sines and cosines and are not exact.
    return std::hypot(arg.position.x - x, arg.position.y - y, arg.position.z - z) < 0.001;
}

TEST(geometry, each_segment_has_its_quads_in_their_order) {
    struct {
        object_class kind;
        std::size_t quads;
        // Both corners are relative to the segment's place. For class_fps_wall_0, -16, 0, 0
        // becomes 84, 200, 32 once the place 100, 200, 32 is added.
        point3 first_corner;  // of the first quad
        point3 last_corner;   // of the last
    } const segments[] = {{class_fps_floor, 1, {16, -16, 0}, {-16, 16, 0}},
                          {class_fps_wall_0, 1, {-16, 0, 0}, {16, 0, 32}},
                          {class_fps_wall_45, 1, {-16, 16, 0}, {16, -16, 32}},
                          {class_fps_wall_90, 1, {0, -16, 0}, {0, 16, 32}},
                          {class_fps_wall_135, 1, {-16, -16, 0}, {16, 16, 32}},
                          {class_fps_cube_full, 4, {-16, 16, 0}, {-16, 16, 32}},
                          {class_fps_cube_half, 4, {-8, 8, 0}, {-8, 8, 32}},
                          {class_fps_cube_mini, 4, {-4, 4, 0}, {-4, 4, 32}},
                          {class_fps_column_full, 12, {16, 0, 0}, {16, 0, 32}},
                          {class_fps_column_half, 12, {8, 0, 0}, {8, 0, 32}},
                          {class_fps_column_mini, 8, {4, 0, 0}, {4, 0, 32}},
                          {class_fps_box_full, 6, {-16, 16, 0}, {-16, -16, 0}},
                          {class_fps_box_half, 6, {-8, 8, 0}, {-8, -8, 0}},
                          {class_fps_box_mini, 6, {-4, 4, 0}, {-4, -4, 0}}};
    for (const auto& [kind, count, first, last] : segments) {
        SCOPED_TRACE(catalogue_entry_of(kind).type);
        quad_list quads;
        add_segment(quads, kind, {100, 200, 32}, 0);
        ASSERT_EQ(quads.size(), count);
        EXPECT_THAT(quads.vertices().front(), is_at(100 + first.x, 200 + first.y, 32 + first.z));
        EXPECT_THAT(quads.vertices().back(), is_at(100 + last.x, 200 + last.y, 32 + last.z));
    }
}

TEST(geometry, a_tile_wraps_once_round_a_column_counter_clockwise) {
    quad_list quads;
    add_segment(quads, class_fps_column_full, {}, 17);
    // Twelve sides turn 30 degrees each, so the second corner is at 16 * cos 30 = 13.8564 and 16 *
    // sin 30 = 8, on the negative side of y.
    EXPECT_THAT(quads.vertices()[1], is_at(13.8564, -8, 0));
    // A tile is 0.0625 wide and tile 17 starts at 0.0625. Each side shows a twelfth of it, and the
    // last ends at 0.125, the tile's right edge.
    EXPECT_NEAR(quads.vertices()[1].u, 0.0625 + 0.0625 / 12, 0.0001);
    EXPECT_NEAR(quads.vertices().back().u, 0.125, 0.0001);
}

TEST(level_mesh, holds_segments_turned_models_and_the_ground_and_marks_the_selection) {
    arena game;
    class_model& model = append(game.store.models, game.store.make_model());
    model.rot = 90;
    class_component& block = append(model.components, std::make_unique<class_component>(model.UID));
    static_cast<block_shape&>(block) = {.cx = 10, .cz = 3, .cw = 4, .cl = 2, .ct = 0};
    block.selected = true;
    game.add(class_fps_model, {100, 0}, {{"model", model.UID.text()}});
    game.add(class_fps_wall_0, {-0.5f, 0.5f});
    game.level.instances.back().selected = true;
    // An instance without a type must be passed over: the count below is six faces of the block
    // and one wall.
    game.level.instances.emplace_back();

    const mesh all = make_level_model(game.level, game.store, build_scope::everything);
    ASSERT_EQ(all.vertices().size(), 4 * 7);
    // The block's near corner is 10 - 4 / 2 = 8 along and 2 / 2 = 1 across. A quarter turn makes
    // that -1, 8, and the instance at x 100 moves it to 99, 8.
    EXPECT_THAT(all.vertices()[0], is_at(99, 8, 3));
    EXPECT_LT(all.vertices()[0].u, 0.01);
    // Places are rounded down to whole units: -0.5 becomes -1 and 0.5 becomes 0, so the wall
    // starts at -1 - 16 = -17.
    EXPECT_THAT(all.vertices()[24], is_at(-17, 0, 0));
    EXPECT_EQ(all.vertices()[24].u, tile_texture_area(marker_tile).left);

    set_records(game.level, {{"ground_texture", 0}});
    const mesh edited = make_level_model(game.level, game.store, build_scope::static_segments);
    // This scope leaves the model out, so the wall's quad is followed by 128 * 128 of ground,
    // which lies one unit below the floors.
    ASSERT_EQ(edited.vertices().size(), 4 * (1 + 16384));
    EXPECT_THAT(edited.vertices()[5], is_at(-2064, -2064, -1));
}

}  // namespace
}  // namespace brackwind
