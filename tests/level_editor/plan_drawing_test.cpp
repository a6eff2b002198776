// The plan of a level is kept from frame to frame while nothing that it shows changes.
#include "level_editor/editor_app.h"

namespace brackwind {
namespace {

using enum object_class;

// Whether the plan shows anything else, below the top bar, above the guide's notes and beside the side panel,
// which tell of some of the same changes.
bool plan_differs(const image& shown, const image& before) {
    for (int y = 60; y < 590; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (shown.at(x, y) != before.at(x, y)) return true;
        }
    }
    return false;
}

struct plan_drawing : testing::Test {
    plan_drawing() {
        app.edit_new_level();
        app.place(class_fps_wall_0, {{192, 192}, {320, 192}});
        app.place(class_fps_enemy, {{192, 320}});
        // A type that has no instance, so that nothing pulses.
        app.choose(class_fps_floor);
        // Past the toasts of the tools and the palette.
        app.wait(300);
    }

    scratch_folder folder;
    editor_app app{folder, true};
};

TEST_F(plan_drawing, a_change_of_the_level_of_a_selection_or_of_the_layer_is_drawn_and_then_kept) {
    ASSERT_EQ(app.drawn_in(30), 0);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"an instance moved", [&] { app.instances()[0].x += 32; }},
        {"an instance selected", [&] { app.instances()[1].selected = true; }},
        {"an instance on another layer", [&] { app.instances()[0].z = 32; }},
        {"another layer shown", [&] { app.state().level_editor_state.led_height = 32; }},
        {"the sizes shown", [&] { app.state().level_editor_state.led_draw_size = true; }},
    };
    for (const auto& [what, change] : changes) {
        const image before = app.shot();
        change();
        EXPECT_EQ(app.drawn_in(1), 1) << what;
        EXPECT_TRUE(plan_differs(app.shot(), before)) << what;
        EXPECT_EQ(app.drawn_in(30), 0) << what;
    }
}

TEST_F(plan_drawing, the_instances_of_the_current_type_pulse_in_every_frame) {
    app.choose(class_fps_wall_0);
    app.wait(300);
    EXPECT_EQ(app.drawn_in(30), 30);
    const image before = app.shot();
    app.wait(7);
    EXPECT_TRUE(plan_differs(app.shot(), before));
}

// The plan is drawn in the order of depths sorted last, which an instance that comes or goes sorts anew
// though it lies far out of sight.
TEST_F(plan_drawing, an_order_of_depths_sorted_anew_is_drawn) {
    app.place(class_fps_wall_0, {{400, 192}});
    app.place(class_fps_floor, {{400, 192}, {60, 192}});
    app.choose(class_fps_cube_half);
    // The last floor goes out of sight.
    app.tap("led_right_arrow");
    app.tap("led_right_arrow");
    app.wait(300);
    std::vector<class_instance>& placed = app.instances();
    const auto floor_over_wall = placed.size() - 2;
    // Sorted anew, the floor would now be drawn over the wall.
    placed[floor_over_wall].z = 64;
    app.wait(1);
    const image in_old_order = app.shot();
    placed.back().selected = true;
    app.hold(app.bounds_of("led_tool_delete").centre(), 60);
    ASSERT_EQ(placed.size(), floor_over_wall + 1);
    app.wait(1);
    const image sorted = app.shot();
    // Drawn anew, as after any change that it shows.
    level_editor_state& editor = app.state().level_editor_state;
    editor.led_draw_size = true;
    app.wait(1);
    editor.led_draw_size = false;
    app.wait(1);
    const image drawn_anew = app.shot();
    ASSERT_TRUE(plan_differs(drawn_anew, in_old_order));
    EXPECT_EQ(sorted, drawn_anew);
}

}  // namespace
}  // namespace brackwind
