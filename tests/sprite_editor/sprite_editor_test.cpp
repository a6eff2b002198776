/*
 * Works the sprite editor by touch and follows a drawing from the canvas in the app's state to its
 * tile in the sheet, both in memory and in texture.png. Tests open a tile through the sprite
 * manager, then draw, transform, select, mix colours or exchange image files. Canvas contents are
 * compared as a whole, so unwanted cells show up too, and screenshots are read where the picture
 * differs from the stored canvas, as in previews. Leaving the editor or changing the tile is what
 * stores the drawing.
 */
#include "platform/images/image_file.h"
#include "sprite_editor/canvas/canvas_operations.h"
#include "sprite_editor/canvas/canvas_view.h"
#include "support/cmyk_jpeg_file.h"
#include "support/refused_names.h"
#include "support/test_app.h"

namespace brackwind {
namespace {

using testing::ElementsAre;

constexpr color red = color::rgb(255, 0, 0);
constexpr int red_swatch = 2;
// Pressed by the second finger in pixel view, while the first one aims.
constexpr point draw_button{50, 590};

// The place comes from a fresh view, so it names the right cell just as long as the editor is
// neither zoomed nor scrolled. Cells past 31 give points beside the canvas.
point at(int x, int y) {
    return canvas_view().place_of(cell_place{x, y}).centre();
}

// A canvas that is transparent but for these areas.
canvas_cells painted(std::initializer_list<cell_area> areas, color value = white) {
    canvas_cells canvas;
    for (const cell_area area : areas) area.for_each([&](cell_place place) { canvas.set(place, value); });
    return canvas;
}

class sprite_editing : public testing::Test {
protected:
    void open_tile(std::string_view set = "empty", int tile = 0) {
        app.create_project("Test", set);
        app.tap("btn_sprite_manager");
        app.tap("sprite_manager_button", tile);
    }
    void tap_all(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) app.tap(name);
    }
    // The frames waited let the picker settle before one of its buttons is tapped.
    void open_picker() {
        app.tap("sed_edit_palette");
        app.wait(4);
    }
    void export_as(const std::string& name) {
        tap_all({"sed_disk_main", "sed_disk_save"});
        app.answer(name);
    }
    // Each movement gets a frame of its own, so that the editor sees the positions one by one and
    // not just the last.
    void move_finger(point to) {
        app.move(to);
        app.wait(1);
    }
    void lift_finger(int finger = 0) {
        app.up(finger);
        app.wait(1);
    }
    color shown_at(point place) {
        return app.shot().at(static_cast<int>(place.x), static_cast<int>(place.y));
    }

    sprite_editor_state& state() { return app.state().sprite_editor_state; }
    // This is the live canvas, not a copy: tests that compare before and after must copy it first,
    // and writing to it changes the drawing.
    canvas_cells& canvas() { return state().sprite_editor_texture_data; }
    path sheet_file() { return app.store().folder / "texture.png"; }

    scratch_folder folder;
    test_app app{folder};
};

TEST_F(sprite_editing, what_each_tool_draws_reaches_its_tile_of_the_sheet_and_no_other) {
    open_tile("general", 17);
    // The sheet as first stored is the base, and each tool's cells are filled in at the tile's
    // position. Comparing the whole image at the end also proves that the other tiles are
    // untouched.
    image expected = *load_image(sheet_file());
    const pixel_rect tile = tile_area(17);
    const auto expect = [&](pixel_rect cells, color value) {
        expected.fill({tile.x + cells.x, tile.y + cells.y, cells.w, cells.h}, value);
    };

    // The finger jumps five cells in a single step, and the cells between are filled in.
    app.drag(at(0, 0), at(5, 0), 1);
    expect({0, 0, 6, 1}, white);
    app.tap("sed_draw_line");
    app.drag(at(40, 2), at(29, 2));
    // The line runs from 40 to 29, of which 29, 30 and 31 are on the canvas.
    expect({29, 2, 3, 1}, white);
    app.tap("sed_draw_rectangle");
    app.drag(at(9, 9), at(4, 6));
    app.tap("sed_palette_color", red_swatch);
    app.tap("sed_draw_fill");
    app.tap(at(5, 7));
    // Corners {9, 9} and {4, 6} span 6 by 4 cells. The rectangle was drawn white; the fill from
    // inside turns all of it red.
    expect({4, 6, 6, 4}, red);
    app.tap("sed_draw_ellipse");
    app.drag(at(20, 20), at(21, 19));
    // A centre of {20, 20} and radii of 1 make a cross, written here as two bars that share their
    // middle.
    expect({19, 20, 3, 1}, red);
    expect({20, 19, 1, 3}, red);
    app.tap("sed_draw_erase");
    app.drag(at(31, 28), at(31, 31));
    expect({31, 28, 1, 4}, transparent);
    app.back();

    EXPECT_EQ(app.screen(), "room_sprite_manager");
    EXPECT_TRUE(load_image(sheet_file()) == expected);
    EXPECT_TRUE(app.store().texture_sprite.pixels() == expected);
}

TEST_F(sprite_editing, changing_the_tile_stores_it_and_passes_over_the_marker) {
    open_tile();
    app.tap(at(1, 1));
    app.tap("sed_prev_texture");
    // Going back from tile 0 wraps to the end and skips 255, the marker. The next tap forward
    // skips it again and returns to 0.
    EXPECT_EQ(app.state().editor_selection.current_sprite, 254);
    EXPECT_EQ(canvas(), canvas_cells());
    EXPECT_EQ(load_image(sheet_file())->at(1, 1), white);

    app.tap("sed_next_texture");
    EXPECT_EQ(canvas(), painted({{1, 1, 1, 1}}));
    // A change of tile drops the undo step, otherwise the contents of one tile could be put into
    // another.
    app.tap("sed_undo");
    EXPECT_EQ(canvas(), painted({{1, 1, 1, 1}})) << "there is nothing to undo";
}

TEST_F(sprite_editing, the_game_icon_follows_only_when_the_editor_is_left) {
    open_tile();
    // Tile 0 is made the icon, which is the tile being edited.
    app.store().settings->props.set_prop("game_icon", 0);
    const auto icon_pixel = [&] { return load_image(app.store().folder / "icon.png")->at(1, 1); };
    app.tap("sed_palette_color", red_swatch);
    app.tap(at(1, 1));
    app.tap("sed_next_texture");
    // The change of tile has already stored the drawing, but the icon file still has its old
    // pixel.
    EXPECT_NE(icon_pixel(), red);
    app.tap("btn_sprite_editor_back");
    EXPECT_EQ(icon_pixel(), red);
}

TEST_F(sprite_editing, a_failed_write_of_the_sheet_is_reported_and_the_drawing_kept) {
    open_tile();
    block_file(sheet_file());
    app.tap(at(1, 1));
    app.back();
    EXPECT_EQ(app.dialog_text(), "Could not save texture.png.");
    // The sheet in memory takes the drawing even though the file could not be written.
    EXPECT_EQ(app.store().texture_sprite.pixels().at(1, 1), white);
}

TEST_F(sprite_editing, each_transform_moves_the_image_and_is_undone_and_redone) {
    open_tile();
    app.tap(at(1, 0));
    app.tap("sed_transform_main");
    const canvas_cells before = canvas();
    const std::pair<const char*, cell_area> cases[] = {
        {"sed_transform_rotate", {31, 1, 31, 1}},
        {"sed_transform_rotate_cc", {0, 30, 0, 30}},
        {"sed_transform_mirror_hor", {30, 0, 30, 0}},
        {"sed_transform_mirror_ver", {1, 31, 1, 31}},
    };
    for (const auto& [name, dot] : cases) {
        // Undo swaps the canvas with the one before: the first tap undoes, the second brings the
        // transform back, and the third below undoes it again.
        tap_all({name, "sed_undo", "sed_undo"});
        EXPECT_EQ(canvas(), painted({dot})) << name;
        app.tap("sed_undo");
        EXPECT_EQ(canvas(), before) << name;
    }

    app.tap("sed_transform_shift_hor");
    // Two frames of leftward movement take the dot from x = 1 over the edge to 31, and the one
    // downward frame that follows takes it from y = 0 to 1. How far the finger goes in a frame
    // does not count.
    app.drag(at(20, 5), at(10, 9), 2);
    app.tap("sed_transform_shift_ver");
    app.drag(at(20, 5), at(10, 9), 1);
    EXPECT_EQ(canvas(), painted({{31, 1, 31, 1}})) << "one cell for each frame that moved";
}

TEST_F(sprite_editing, a_selection_is_copied_moved_and_pasted) {
    open_tile();
    app.drag(at(0, 1), at(2, 1));
    // From the whole canvas the left edge moves to 1, the bottom to 30 and the top to 1. The
    // selection survives the tap on the edit button in between.
    tap_all({"sed_edit_main", "sed_edit_select", "sed_area_left_right", "sed_area_bottom_up", "sed_edit_main",
             "sed_area_top_down", "sed_edit_copy_selected"});
    EXPECT_EQ(state().sprite_editor_area, (cell_area{1, 1, 31, 30}));

    app.tap("sed_edit_paste_selected");
    EXPECT_TRUE(app.objects("sed_area_left_left").empty());
    tap_all({"sed_paste_down", "sed_paste_down", "sed_paste_right"});
    // The copied cells {1, 1} and {2, 1} go down two and right one. Until the paste is finished
    // they are just shown, and the canvas keeps its contents.
    EXPECT_EQ(shown_at(at(2, 3)), white);
    EXPECT_EQ(canvas(), painted({{0, 1, 2, 1}}));
    app.tap("sed_edit_paste_finish");
    const canvas_cells result = painted({{0, 1, 2, 1}, {2, 3, 3, 3}});
    EXPECT_EQ(canvas(), result);
    // The paste buttons are not removed but moved out beyond the left edge of the screen.
    EXPECT_LT(app.bounds_of("sed_paste_down").right(), 0);

    app.tap("sed_edit_clear");
    app.yes();
    // Clearing empties column 0 as well, which the selection had left out.
    EXPECT_EQ(canvas(), canvas_cells());
    app.tap("sed_undo");
    EXPECT_EQ(canvas(), result);
}

TEST_F(sprite_editing, the_selection_border_ends_with_its_arrows) {
    open_tile();
    // With everything selected the border crosses the cells at the edge, so {1, 0} is sampled
    // before it appears.
    const color bare = shown_at(at(1, 0));
    tap_all({"sed_edit_main", "sed_edit_select", "sed_edit_main"});
    EXPECT_NE(shown_at(at(1, 0)), bare);
    tap_all({"sed_draw_main", "sed_edit_main"});
    EXPECT_EQ(shown_at(at(1, 0)), bare);
}

TEST_F(sprite_editing, the_options_dialog_switches_symmetry_and_keeps_touches_from_the_canvas) {
    open_tile();
    app.tap("sed_draw_options");
    app.tap({505, 354});
    EXPECT_THAT(app.toasts(), ElementsAre("Vertical line symmetry ON"));
    app.back();
    EXPECT_EQ(app.screen(), "room_sprite_editor");
    app.tap(at(31, 4));
    // The tap on the dialog's switch left no mark. The mirror of x = 31 is x = 0, so one tap
    // paints two cells.
    EXPECT_EQ(canvas(), painted({{0, 4, 0, 4}, {31, 4, 31, 4}}));
}

TEST_F(sprite_editing, in_pixel_view_the_finger_paints_only_while_a_second_holds_the_draw_button) {
    open_tile();
    app.tap("sed_pixel_view");
    app.down(at(0, 0));
    app.wait(1);
    move_finger(at(3, 0));
    // No frame passes before the next movement, so the editor first sees the button together with
    // the finger at {5, 0}. The stroke still begins at {3, 0}, where the finger was the frame
    // before.
    app.down(draw_button, 1);
    move_finger(at(5, 0));
    lift_finger(1);
    move_finger(at(9, 0));
    lift_finger();
    EXPECT_EQ(canvas(), painted({{3, 0, 5, 0}}));

    app.tap("sed_draw_line");
    for (const bool button_lifts_first : {true, false}) {
        // On the second pass this proves that the first painted nothing: lifting the button before
        // the finger drops the line.
        EXPECT_EQ(canvas(), painted({{3, 0, 5, 0}}));
        app.down(at(0, 0));
        app.wait(1);
        app.down(draw_button, 1);
        move_finger(at(7, 7));
        move_finger(at(7, 9));
        lift_finger(button_lifts_first ? 1 : 0);
        lift_finger(button_lifts_first ? 0 : 1);
    }
    // The line starts at {7, 7}, where the finger was in the first frame that saw the button, and
    // not at {0, 0} where it came down.
    EXPECT_EQ(canvas(), painted({{3, 0, 5, 0}, {7, 7, 7, 9}}));
}

TEST_F(sprite_editing, a_shape_released_over_a_button_is_painted_and_does_not_tap_it) {
    open_tile();
    app.tap("sed_draw_rectangle");
    app.down(at(1, 1));
    app.wait(1);
    move_finger(at(2, 3));
    // The shape under the finger is a preview: visible on the screen, absent from the canvas until
    // the release.
    EXPECT_EQ(shown_at(at(2, 2)), white);
    EXPECT_EQ(canvas(), canvas_cells());
    move_finger(app.bounds_of("sed_next_texture").centre());
    lift_finger();
    EXPECT_EQ(app.state().editor_selection.current_sprite, 0);
    // The far corner stays at {2, 3}, the last cell that the finger reached on the canvas before
    // it went over to the button.
    EXPECT_EQ(canvas(), painted({{1, 1, 2, 3}}));
}

TEST_F(sprite_editing, a_press_that_slides_off_the_picture_taps_no_hidden_button) {
    open_tile();
    app.tap("sed_extras_main");
    app.drag(app.bounds_of("sed_draw_main").centre(), app.bounds_of("sed_disk_save").centre());
    // A tap on the save button would have opened the dialog that asks for a name.
    EXPECT_EQ(app.dialog_text(), "");
}

TEST_F(sprite_editing, the_backdrop_shrinks_with_a_canvas_that_is_zoomed_out) {
    open_tile();
    const color beside_canvas = shown_at(at(40, 30));
    app.tap("sed_magnify_main");
    app.drag({400, 300}, {300, 300}, 6);
    // Both points are those of the view before zooming: cell {30, 30} now lies outside the smaller
    // canvas, while {3, 3} is still inside.
    EXPECT_EQ(shown_at(at(30, 30)), beside_canvas);
    EXPECT_NE(shown_at(at(3, 3)), beside_canvas);
}

TEST_F(sprite_editing, selecting_and_pasting_show_the_whole_canvas_again) {
    open_tile();
    for (const std::string_view tool : {"sed_edit_select", "sed_edit_paste_selected"}) {
        SCOPED_TRACE(tool);
        canvas() = painted({{30, 2, 30, 2}});
        app.tap("sed_magnify_main");
        app.drag({300, 300}, {400, 300}, 6);
        // Makes sure that the zoom really pushed the dot away from its usual place; otherwise the
        // check after the tool would prove nothing.
        ASSERT_NE(shown_at(at(30, 2)), white);
        tap_all({"sed_edit_main", tool});
        EXPECT_EQ(shown_at(at(30, 2)), white);
    }
}

TEST_F(sprite_editing, the_picture_is_back_thirty_frames_after_a_pause_even_under_a_dialog) {
    open_tile();
    app.tap("sed_palette_color", red_swatch);
    app.drag(at(0, 0), at(9, 9));
    // Just the left 860 columns are compared, leaving the strip at the right out of it.
    const auto left_part = [&] { return app.shot().cropped({0, 0, 860, 640}); };
    const image before = left_part();

    app.pause();
    app.wait(30);
    EXPECT_FALSE(left_part() == before);
    app.wait(1);
    EXPECT_TRUE(left_part() == before);

    app.pause();
    app.tap("sed_draw_options");
    // The count goes on beneath the dialog, so the picture is back as soon as the dialog closes.
    app.wait(30);
    app.back();
    EXPECT_TRUE(left_part() == before);
}

TEST_F(sprite_editing, the_picker_changes_the_drawing_colour_only_by_its_ok) {
    open_tile();
    app.tap("sed_colorpicker");
    // The cell is empty, so the pipette takes transparent as the drawing colour. Confirming the
    // picker without a choice must keep it.
    app.tap(at(0, 0));
    open_picker();
    app.tap("sed_color_palette_ok");
    app.wait(1);
    open_picker();
    app.tap("sed_color_palette_color", 180);
    app.back();
    EXPECT_EQ(app.screen(), "room_sprite_editor");
    EXPECT_EQ(state().sprite_editor_color, std::nullopt);

    open_picker();
    app.tap("sed_color_palette_color", 180);
    // Cancelling drops the extra blue but returns to the picker with swatch 180 still chosen, so
    // the ok that follows gives plain red.
    tap_all({"sed_color_palette_edit", "sed_color_editor_blue_plus", "sed_color_editor_cancel"});
    EXPECT_TRUE(app.objects("sed_undo").empty());
    app.tap("sed_color_palette_ok");
    app.wait(1);
    EXPECT_EQ(state().sprite_editor_color, red);
    EXPECT_TRUE(app.objects("sed_color_palette_color").empty());
}

TEST_F(sprite_editing, the_colour_editor_mixes_by_field_steps_and_typed_numbers) {
    open_tile();
    app.tap(at(0, 0));
    open_picker();
    app.tap("sed_color_palette_edit");
    // A touch on the mixing field sets a colour with full red, which the minus button lowers to
    // 254.
    app.tap({531, 98});
    app.tap("sed_color_editor_red_minus");
    // Only 40 is taken. A number above 255, one below 0 and an empty answer each leave green at
    // 40.
    for (const char* typed : {"40", "256", "-3", ""}) {
        app.tap("sed_color_editor_green");
        EXPECT_EQ(app.dialog_text(), "Green component value");
        app.answer(typed);
    }
    app.back();
    // The editor is still open after the back key, and its ok sets the drawing colour without a
    // further ok in the picker.
    app.tap("sed_color_editor_ok");

    EXPECT_EQ(state().sprite_editor_color, color::rgb(254, 40, 0));
    app.tap("sed_undo");
    EXPECT_EQ(canvas(), painted({{0, 0, 0, 0}}));
}

TEST_F(sprite_editing, a_colour_step_that_changes_no_colour_is_still_one_step) {
    open_tile();
    open_picker();
    app.tap("sed_color_palette_edit");
    app.tap("sed_color_editor_value");
    app.answer("3");
    // At a value of 3, a saturation of 1 rounds back to the same grey, so the colour alone cannot
    // show that the step was taken.
    tap_all({"sed_color_editor_saturation_plus", "sed_color_editor_hue_minus", "sed_color_editor_ok"});
    EXPECT_EQ(state().sprite_editor_color, color::rgb(3, 3, 3));
}

TEST_F(sprite_editing, an_export_loads_back_and_an_unreadable_image_leaves_the_canvas) {
    open_tile("general", 3);
    app.tap("sed_draw_erase");
    app.tap(at(4, 4));
    const canvas_cells exported = canvas();
    export_as("my\nstones");
    // The line break in the typed name becomes a blank in the file name.
    EXPECT_TRUE(load_image(app.app_path().textures() / "my stones.png") == image_from_canvas(exported));

    put_file(app.app_path().textures() / "torn.jpg", "no image");
    app.state().folder_browser_state.current_path = app.app_path().textures().string();
    // The next tile is opened first, so that the canvas can match the export again just by loading
    // it.
    tap_all({"sed_next_texture", "sed_disk_main", "sed_disk_open", "sed_open_texture_image"});
    EXPECT_EQ(app.screen(), "room_sprite_editor");
    EXPECT_EQ(canvas(), exported);

    tap_all({"sed_disk_main", "sed_disk_open"});
    // Entry 1 is torn.jpg, which comes after my stones.png.
    app.tap("sed_open_texture_image", 1);
    EXPECT_EQ(app.dialog_text(), "This image could not be read.");
    EXPECT_EQ(app.screen(), "room_sprite_editor");
    EXPECT_EQ(canvas(), exported);
}

TEST_F(sprite_editing, a_jpeg_of_four_inks_fills_every_cell_with_its_colour) {
    open_tile();
    put_file(app.app_path().textures() / "print.jpg", cmyk_jpeg(64, 64, {255, 0, 255, 0}, true));
    app.state().folder_browser_state.current_path = app.app_path().textures().string();
    tap_all({"sed_disk_main", "sed_disk_open", "sed_open_texture_image"});
    EXPECT_EQ(app.screen(), "room_sprite_editor");
    // Full cyan and yellow with no magenta or black make pure green, and the 64 by 64 picture
    // shrinks to all 32 by 32 cells.
    EXPECT_EQ(canvas(), painted({{0, 0, 31, 31}}, color::rgb(0, 255, 0)));
}

TEST_F(sprite_editing, an_export_that_writes_nothing_says_so) {
    open_tile();
    block_file(app.app_path().textures() / "blocked.png");
    for (const auto& [name, message] : names_with_separators) {
        export_as(name);
        EXPECT_EQ(app.dialog_text(), message);
        // The message has to be closed before the next export can be started.
        app.yes();
    }
    export_as("blocked");
    EXPECT_EQ(app.dialog_text(), "Could not save blocked.png.");
    app.yes();
    export_as("");
    // An empty name ends the export without a message.
    EXPECT_EQ(app.dialog_text(), "");
    EXPECT_FALSE(file_exists(app.app_path().root / "out.png"));
    // Nothing was written by any of the names, and the blocked entry itself is not listed as a
    // file.
    EXPECT_TRUE(list_files(app.app_path().textures()).empty());
}

}  // namespace
}  // namespace brackwind
