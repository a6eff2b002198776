#include <fmt/core.h>

#include "art/sheets/stock_tiles.h"
#include "level_editor/editor_runs.h"
#include "runtime/build/level_run.h"
#include "support/level_sketch.h"
#include "support/test_app.h"

namespace brackwind {
namespace {

using enum object_class;

// Wider than many pieces of the mesh, with stacked layers, a model, actors on every side and the ground; a
// room whose walls hide what stands in it, enemies among them, and one beside its corner, behind a barred
// row that hides only in part; a wide floor; and two floors that overlap across the edge between two pieces,
// where the later must stay on top.
class_level& add_wide_level(project_store& store) {
    level_sketch sketch(store);
    sketch.level.props.set_prop("ground_texture", 3);
    sketch.add(class_fps_player, {0, 0});
    constexpr object_class segments[] = {class_fps_wall_0,      class_fps_wall_45,  class_fps_cube_full,
                                         class_fps_column_half, class_fps_box_mini, class_fps_wall_135};
    object_record& floor = sketch.type(class_fps_floor);
    for (int n = 0; n < 900; ++n) {
        const point cell{static_cast<float>(n % 30 - 15) * 48, static_cast<float>(n / 30 - 15) * 48};
        if (n % 3 == 0) sketch.place(floor, cell, n % 7 + 1, n % 11 == 0 ? 32 : 0);
        if (n % 4 == 1) sketch.add(segments[n % std::size(segments)], cell + point{16, 8});
        if (n % 13 == 2) sketch.place(sketch.type(class_fps_wall_90), cell, n % 5, 32 * (n % 3));
    }
    // A wide floor, which hides the ground just under it out to the horizon, and past whose edges it shows.
    for (int n = 0; n < 16 * 8; ++n)
        sketch.place(floor,
                     {216 + 32.0f * static_cast<float>(n % 16), -112 + 32.0f * static_cast<float>(n / 16)},
                     n % 2 + 1);
    sketch.room({-96, 96, 192, 128}, 5);
    sketch.row(class_fps_wall_0, {-80, 160}, {32, 0}, 6, stock_tiles::bars);
    sketch.place(floor, {56, 200}, 4, 32);
    sketch.place(floor, {72, 200}, 6, 32);
    class_model& model = append(store.models, store.make_model());
    for (int n = 0; n < 6; ++n)
        store.add_block(model, {.cx = n * 6.0, .cz = n * 6.0, .cw = 6, .cl = 6, .ch = 6, .ct = n});
    object_record& statue = sketch.type(class_fps_model, {{"model", model.UID.text()}});
    for (const point at : {point{120, 40}, point{-300, 200}, point{500, -500}}) sketch.place(statue, at);
    object_record& enemy = sketch.type(class_fps_enemy, {{"bullet_damage", 0}});
    object_record& medkit = sketch.type(class_fps_medkit);
    for (const point at : {point{0, 160}, point{-40, 190}, point{60, 200}, point{120, 120}})
        sketch.place(enemy, at);
    for (int n = 0; n < 24; ++n) {
        const point around{static_cast<float>(n % 6 - 3) * 150 + 40,
                           static_cast<float>(n / 6 - 2) * 170 + 60};
        sketch.place(n % 2 ? enemy : medkit, around);
    }
    return sketch.level;
}

class view_culling : public testing::Test {
protected:
    view_culling() {
        app.create_project("Culled");
        level = &add_wide_level(app.store());
    }

    stage& shown() const { return app.app().current_stage(); }

    // Culling leaves out only what the picture would not have shown.
    void expect_same_picture(const std::string& where) {
        bool& culling = app.state().level_build_state.view_culling;
        culling = true;
        const image culled = app.shot();
        culling = false;
        const image whole = app.shot();
        culling = true;
        EXPECT_TRUE(std::ranges::equal(culled.pixels(), whole.pixels())) << where;
    }

    scratch_folder folder;
    test_app app{folder};
    class_level* level = nullptr;
};

TEST_F(view_culling, a_run_looks_the_same_in_every_heading) {
    start_level_test(shown(), app.state(), *level);
    app.wait(2);
    ASSERT_TRUE(app.run() && app.run()->player);
    for (int turn = 0; turn < 8; ++turn) {
        expect_same_picture("heading " + std::to_string(app.run()->player->direction));
        app.hold_key(37, 20);
        app.hold_key(87, 10);
    }
}

TEST_F(view_culling, the_3d_edit_mode_looks_the_same_from_inside_and_outside_the_level) {
    start_3d_edit(shown(), app.state(), *level);
    app.wait(2);
    level_editor_state& camera = app.state().level_editor_state;
    // Among the segments, under the upper layers, facing the room and the enemies in and beside it, at the
    // edge of the ground, and far beyond it.
    const struct {
        double x, y, heading;
    } places[] = {{0, 0, 0},        {0, 0, 135},     {0, 0, 270},       {0, 0, 305},       {-150, 40, 320},
                  {-200, 300, 250}, {700, -40, 180}, {2040, 2040, 225}, {-6000, 100, -10}, {300, -3000, 90}};
    for (const auto& [x, y, heading] : places) {
        camera.led_camera_x = x;
        camera.led_camera_y = y;
        camera.led_camera_direction = heading;
        expect_same_picture(fmt::format("at {}, {} heading {}", x, y, heading));
    }
}

}  // namespace
}  // namespace brackwind
