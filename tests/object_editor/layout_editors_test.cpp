// The HUD editor and the controller editor.
#include "object_editor/editing_app.h"
#include "runtime/screens/level_flow.h"

namespace brackwind {
namespace {

// Each tap is a press of its own, so the named control must still be on the screen after every one
// of them.
void tap_times(test_app& app, std::string_view name, int times) {
    for (int tap = 0; tap < times; ++tap) app.tap(name);
}

// Needs the player's sheet to be open. The frame of waiting lets the editor come up before the
// first tap on its controls.
void open_hud_editor(test_app& app) {
    app.tap("hud_editor_button");
    app.wait(1);
}

TEST(hud_editor, moves_the_selected_element_and_writes_only_on_leaving) {
    scratch_folder folder;
    editing_app app(folder);
    const property_table& props = app.edit_object(0).props;
    open_hud_editor(app);
    // Without any element picked first, the arrow moves weapon 1.
    app.tap("btn_hud_left");
    app.tap({248, 130});  // the corner of weapon 2
    app.tap("btn_hud_right");
    tap_times(app, "btn_hud_move_step_down", 12);
    app.tap("btn_hud_up");
    app.tap({627, 47});  // the corner of the health text
    tap_times(app, "btn_hud_move_step_up", 25);
    app.tap("btn_hud_down");
    // The record still holds the old 480 while the element has already been moved on the screen;
    // leaving writes 530, one step of 50 further right. Until then the moves live in the editor
    // alone.
    EXPECT_EQ(props.whole("w2_hud_x"), 480);

    app.back();
    EXPECT_EQ(app.screen(), "room_object_editor");
    EXPECT_EQ(props.whole("w1_hud_x"), 480);
    EXPECT_EQ(props.whole("w2_hud_x"), 530);
    EXPECT_EQ(props.whole("w2_hud_y"), 395);
    EXPECT_EQ(props.whole("show_health_y"), 140);
}

TEST(hud_editor, an_image_stops_shrinking_below_one_and_a_text_does_not) {
    scratch_folder folder;
    editing_app app(folder);
    property_table& props = app.edit_object(0).props;
    props.set_prop("hudimage_10_scale", 3);
    props.set_prop("show_score_scale", 10);
    open_hud_editor(app);
    app.tap("btn_hud_scale_tool");
    // Two presses take the text from 10 to -40, 25 at a time, so it passes zero without stopping.
    // With the smaller step of 5 the image goes from 3 to -2 at the first press, and the other two
    // change nothing because it is already below one.
    app.tap("btn_hud_text", 4);
    tap_times(app, "btn_hud_up", 2);
    tap_times(app, "btn_hud_scale_step_down", 4);
    app.tap("btn_hud_image", 9);
    tap_times(app, "btn_hud_left", 3);
    app.tap("btn_hud_weapon", 0);
    app.tap("btn_hud_right");
    app.tap("btn_hud_down");
    app.tap("btn_hud_done");
    EXPECT_EQ(props.whole("show_score_scale"), -40);
    EXPECT_EQ(props.whole("hudimage_10_scale"), -2);
    EXPECT_EQ(props.whole("w1_hud_scale"), 810);
}

TEST(controller_editor, buttons_snap_to_the_grid_within_the_edges_and_are_saved_with_the_settings) {
    scratch_folder folder;
    editing_app app(folder);
    property_table& props = app.edit_settings();
    props.set_prop("controller_w3", 0);
    // Off the grid on purpose: a button that is never dragged must keep its 233 and not be snapped
    // when the settings are saved.
    props.set_prop("controller_w5_x", 233);
    app.hold({542, 30}, 1);
    ASSERT_EQ(app.screen(), "room_controller_editor");
    EXPECT_EQ(app.count("ced_w3"), 0);

    // Dropped at 127, 243, the button lands on 120, 240, the tens below. A drop at y 2 is held at
    // 10, and one at 479, 319 ends at 470, 310.
    app.drag({400, 270}, {127, 243});
    app.drag({30, 30}, {470, 2}, 40);  // over the other weapons and onto the way back
    app.drag({450, 230}, {479, 319});
    ASSERT_EQ(app.screen(), "room_controller_editor");
    app.tap({428, 10});
    const path file = app.store().folder / "settings.dat";
    // Leaving the controller editor does not write the file, which still has the old place; the
    // new ones are written when the settings are left.
    EXPECT_THAT(file_text(file), testing::HasSubstr("controller_shoot_x=400"));

    app.tap("btn_game_settings_back");
    for (const char* line : {"shoot_x=120", "shoot_y=240", "w1_x=470", "w1_y=10", "w2_x=80", "w3_x=130",
                             "w5_x=233", "reload_x=470", "reload_y=310"})
        EXPECT_THAT(file_text(file), testing::ContainsRegex(std::string("controller_") + line + "\\s"));
}

TEST(layout_editors, a_run_shows_the_hud_and_the_buttons_where_they_were_laid_out) {
    scratch_folder folder;
    editing_app app(folder, editing_app::project::created, {.phone = true});
    object_record& player = app.edit_object(0);
    player.props.set_prop("hudimage_1", 0);
    open_hud_editor(app);
    app.tap("btn_hud_image", 0);
    tap_times(app, "btn_hud_left", 3);
    app.tap("btn_hud_scale_tool");
    tap_times(app, "btn_hud_down", 4);
    app.tap("btn_hud_weapon", 0);  // so that the image does not blink
    constexpr pixel_rect image_place{90, 160, 64, 64};
    // The expected picture is built from the project's own texture, so the shot of the editor and
    // that of the run are both held against the same source.
    const image tile = app.store().texture_sprite.pixels().cropped(tile_area(0)).stretched(64, 64);
    EXPECT_TRUE(app.shot().cropped(image_place) == tile);
    app.tap("btn_hud_done");
    // Two steps back, from the sheet to the manager and on to the menu, where the settings can be
    // opened.
    app.back();
    app.back();

    // Set before either shot is taken, so that the button is drawn with the same alpha in the
    // editor and in the run.
    app.edit_settings().set_prop("controller_alpha", 100);
    app.tap("btn_controller_editor");
    app.drag({400, 270}, {120, 240});
    constexpr pixel_rect button_face{210, 450, 60, 60};
    const image shoot_button = app.shot().cropped(button_face);
    app.back();

    class_level& level = append(app.store().levels, app.store().make_level());
    level.instances = {{.object = player, .x = 200, .y = 200}};
    app.state().level_editor_state.led_static = false;
    start_level_run(app.app().current_stage(), app.state(), &level);
    app.wait(120);
    const image run = app.shot();
    EXPECT_TRUE(run.cropped(image_place) == tile);
    EXPECT_TRUE(run.cropped(button_face) == shoot_button);
}

}  // namespace
}  // namespace brackwind
