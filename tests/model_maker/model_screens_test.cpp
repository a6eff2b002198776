/*
 * Drives the model maker as a user would, by taps, drags and typed answers at fixed places on the
 * screen, and then reads the outcome from the store, the editor's state, pixels of a shot or the
 * files written. Each test starts on a fresh model in a scratch folder of its own. Many of them
 * leave the editor and come back, because the box is fitted on leaving and the selection and edit
 * mode end there. The last tests follow a model out to disk, through the import browser and into a
 * played level.
 */
#include "drive/run_report.h"
#include "level_editor/editor_app.h"
#include "support/refused_names.h"

namespace brackwind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The editor's controls are tapped where a finger finds them.
constexpr point zoom_out{34, 37}, zoom_in{97, 37}, grid_toggle{167, 37}, export_button{237, 36};
constexpr point name_field{425, 36}, list_header{670, 20}, new_block{670, 64};
constexpr point block_tile{825, 164}, duplicate_block{927, 120}, delete_block{927, 210};
constexpr point block_x{785, 295}, block_y{854, 295}, block_z{923, 295}, block_width{785, 376};
constexpr point duplicate_model{868, 441}, delete_model{929, 441}, rotate{855, 490};
constexpr point automatic_box{892, 534}, edit_box{935, 534}, box_width{785, 606}, box_height{923, 606};
constexpr point move_left{128, 526}, move_down{184, 566}, move_higher{51, 502}, move_lower{51, 561};
// The pads act on the selected block, or on the collision box while that is being edited, so what
// a tap here changes depends on the taps before it.
constexpr point width_minus{356, 525}, width_plus{465, 525}, length_minus{410, 491}, length_plus{411, 570};
constexpr point height_plus{538, 501}, height_minus{538, 561};

// Serves blocks and models alike, since both name their sizes cw, cl and ch.
template <class shape>
std::array<double, 3> size_of(const shape& sized) {
    return {sized.cw, sized.cl, sized.ch};
}

// Stands in the editor, on a new model.
class model_screens : public testing::Test {
protected:
    model_screens() {
        app.create_project();
        app.tap("btn_model_manager");
        app.tap("btn_model_manager_create");
        app.wait(2);
    }

    void tap(std::initializer_list<point> places) {
        for (const point place : places) app.tap(place);
    }
    void type(point field, const std::string& text) {
        app.tap(field);
        app.answer(text);
    }
    // Leaving runs what the editor does on its way out, such as fitting the box. The tap takes the
    // first model in the manager, so a test with several models would come back to that one.
    void reopen() {
        app.back();
        app.tap("model_manager_button");
        app.wait(2);
    }

    class_model& model(int number = 0) { return *app.store().models.at(number); }
    class_component& block(int number = 0) { return *model().components.at(number); }
    // Null when no block is selected; the pointer is for comparing only and does not keep the
    // block alive.
    const class_component* selected() { return app.state().editor_selection.current_component.get(); }
    model_maker_state& view() { return app.state().model_maker_state; }

    scratch_folder folder;
    test_app app{folder};
};

TEST_F(model_screens, the_pads_move_and_size_the_selected_block_alone) {
    // The duplicate starts at height 1 like its source and becomes the selected block, so the
    // later taps reach it alone: two steps lower bring it to -1, and 8 by 8 by 8 becomes 9, 7 and
    // 10.
    tap({new_block, move_higher, duplicate_block, move_down, move_left, move_lower, move_lower, width_plus,
         length_minus, height_plus, height_plus});
    EXPECT_THAT((std::array{block(1).cx, block(1).cy, block(1).cz}), ElementsAre(1, -1, -1));
    EXPECT_THAT(size_of(block(1)), ElementsAre(9, 7, 10));
    EXPECT_EQ(block(1).ct, 0);

    app.tap("model_component", 0);
    EXPECT_TRUE(block(0).selected && !block(1).selected);
    // One step down from 0.5 would give -0.5, so the width 0 shows the lower bound of a block.
    type(block_width, "0.5");
    tap({width_minus, length_plus, height_minus});
    EXPECT_THAT(size_of(block(0)), ElementsAre(0, 9, 7));

    // Deleting leaves no block selected. The second round of taps must then do nothing at all: no
    // second deletion, no prompt and no tile screen, and the box keeps its size as well.
    tap({delete_block});
    EXPECT_EQ(app.objects("model_component").size(), 1u);
    tap({delete_block, duplicate_block, move_higher, width_plus, block_x, block_tile});
    EXPECT_EQ(app.screen(), "room_model_maker");
    EXPECT_EQ(app.dialog_text(), "");
    ASSERT_EQ(model().components.size(), 1u);
    EXPECT_THAT(size_of(block()), ElementsAre(9, 7, 10));
    EXPECT_THAT(size_of(model()), ElementsAre(32, 32, 16));
}

TEST_F(model_screens, typed_values_are_bounded_and_what_is_no_value_changes_nothing) {
    tap({new_block});
    for (const char* text : {"-2.5", "", "seven"}) type(block_z, text);
    EXPECT_EQ(block().cz, -2.5);
    type(block_width, "-3");
    EXPECT_EQ(block().cw, 0);
    // A box size stops at 1, where a block's stops at 0. Typing in a box field also turns on the
    // editing of the box and takes the selection from the block.
    type(box_height, "0");
    EXPECT_EQ(model().ch, 1);
    EXPECT_TRUE(view().mm_edit_collbox && !selected());

    // 30 characters but 31 bytes, as é takes two in UTF-8, so the limit has to count characters.
    // The empty name is passed over without a toast, and only the third name, one character
    // longer, raises it.
    const std::string longest = std::string(29, 'a') + "é";
    for (const std::string& name : {longest, std::string(), longest + "a"}) type(name_field, name);
    EXPECT_EQ(model().name, longest);
    EXPECT_THAT(app.toasts(), ElementsAre("The title is too long (max. 30 character)."));
}

TEST_F(model_screens, the_box_is_fitted_on_leaving_unless_it_is_set_by_hand) {
    // With the automatic box on, the pad changes neither the box nor the block: the box is still
    // 32 wide here, and the fit on leaving finds a block 8 wide. The typed 50 is lost to that same
    // fit.
    tap({new_block, edit_box, width_plus});
    EXPECT_THAT(size_of(model()), ElementsAre(32, 32, 16));
    type(box_width, "50");
    reopen();
    EXPECT_THAT(size_of(model()), ElementsAre(8, 8, 8));
    EXPECT_FALSE(view().mm_edit_collbox);

    // With the automatic box off, the values set by hand outlast leaving. Width 1 less one step
    // stays at 1, while length and height go from 8 to 9 and 7. The new block at the end of the
    // taps must end the editing of the box.
    tap({automatic_box});
    type(box_width, "1");
    tap({width_minus, length_plus, height_minus, new_block});
    EXPECT_FALSE(view().mm_edit_collbox);
    reopen();
    EXPECT_THAT(size_of(model()), ElementsAre(1, 9, 7));
    EXPECT_THAT(size_of(block()), ElementsAre(8, 8, 8));
    EXPECT_FALSE(selected() || block(1).selected);
}

TEST_F(model_screens, the_camera_follows_drags_and_held_zoom_buttons_within_its_limits) {
    app.drag({300, 200}, {220, 240});
    EXPECT_EQ(view().mm_cam_dir, 85);
    EXPECT_EQ(view().mm_cam_z, 40);
    // A vertical drag leaves the heading at 85, and is long enough to run into the upper limit of
    // the height.
    app.drag({300, 80}, {300, 450});
    EXPECT_EQ(view().mm_cam_dir, 85);
    EXPECT_EQ(view().mm_cam_z, 96);

    app.hold(zoom_out, 10);
    EXPECT_EQ(view().mm_cam_len, 60);
    // Ten times as long as the first hold, so that the distance runs into its upper limit; the
    // hold on the other button then runs into the lower one.
    app.hold(zoom_out, 100);
    EXPECT_EQ(view().mm_cam_len, 200);
    app.hold(zoom_in, 100);
    EXPECT_EQ(view().mm_cam_len, 5);
}

TEST_F(model_screens, the_preview_shows_the_grid_the_blocks_the_selection_and_the_box) {
    // The same pixel is read after each step, so a change of its colour comes from the one thing
    // that the step switched. The order matters: the grid goes first, to leave a bare ground to
    // compare the block with.
    const auto middle = [&] { return app.shot().at(290, 250); };
    const color floor = middle();
    tap({grid_toggle});
    const color nothing = middle();
    EXPECT_NE(nothing, floor);
    tap({new_block});
    const color marked = middle();
    EXPECT_TRUE(marked.r > 200 && marked.g > 150 && marked.b < 100);
    tap({list_header});
    const color textured = middle();
    EXPECT_THAT(textured, testing::Not(testing::AnyOf(marked, nothing)));
    tap({edit_box});
    EXPECT_GT(middle().g, textured.g);
}

TEST_F(model_screens, a_rebuilt_block_list_stands_where_the_editor_was_last_left) {
    for (int count = 0; count < 16; ++count) tap({new_block});
    const auto first_top = [&] { return app.bounds_of("model_component").y; };
    // Drags the list up by 80, from 86 to 6. The two values tell a list that kept its place from
    // one that went back to its top.
    app.drag({670, 400}, {670, 320});
    EXPECT_EQ(first_top(), 6);
    EXPECT_EQ(selected(), &block(15)) << "a drag selects nothing";

    reopen();
    EXPECT_EQ(first_top(), 6);
    // This drag moves the list away from 6 without leaving the editor. Adding a block rebuilds the
    // list at the place remembered from the last leaving, so it is at 6 again, while deleting one
    // sends it back to the top at 86.
    app.drag({670, 400}, {670, 440});
    tap({new_block});
    EXPECT_EQ(first_top(), 6);
    tap({delete_block});
    EXPECT_EQ(first_top(), 86);
}

TEST_F(model_screens, a_picked_tile_goes_to_the_block_which_is_then_selected_again) {
    tap({new_block, new_block, block_tile});
    app.tap("mm_texture_selector_button", 9);
    EXPECT_EQ(app.screen(), "room_model_maker");
    EXPECT_EQ(block(1).ct, 9);
    // The tile is on the block at once, but the selection returns only in the third frame after
    // the picker closes. Code that relies on a selected block right after the pick would find
    // none.
    app.wait(2);
    EXPECT_EQ(selected(), nullptr);
    app.wait(1);
    EXPECT_EQ(selected(), &block(1));

    tap({block_tile});
    app.back();
    EXPECT_EQ(app.screen(), "room_model_maker");
    EXPECT_EQ(block(1).ct, 9);
}

TEST_F(model_screens, duplicating_and_deleting_reach_the_project_folder_at_once) {
    type(name_field, "Crate");
    tap({new_block, move_higher, rotate, duplicate_model});
    EXPECT_EQ(app.screen(), "room_model_manager");
    // Taken while the first model still exists: once it is deleted, block() would reach into the
    // copy instead.
    const path component_file = app.store().folder / (block().UID + ".moc");
    EXPECT_TRUE(file_exists(component_file));

    app.tap("model_manager_button", 0);
    // The handle does not own the model, so it turns empty when the store lets the model go.
    // Answering no first shows that the question alone deletes nothing.
    const handle<class_model> deleted = app.state().editor_selection.current_model;
    tap({delete_model});
    app.no();
    tap({delete_model});
    app.yes();
    EXPECT_EQ(app.screen(), "room_model_manager");
    EXPECT_FALSE(file_exists(component_file));
    EXPECT_FALSE(deleted) << "the model ends with its editor";

    // A second app on the same folder sees only what was written to disk. The copy's box is still
    // 32 by 32 by 16, since duplicating does not fit it to the block.
    test_app restarted(folder);
    restarted.open_project();
    ASSERT_EQ(restarted.store().models.size(), 1u);
    const class_model& copy = *restarted.store().models[0];
    EXPECT_EQ(copy.name, "Crate_dup");
    EXPECT_EQ(copy.rot, 90);
    EXPECT_THAT(size_of(copy), ElementsAre(32, 32, 16));
    EXPECT_EQ(copy.components.at(0)->cz, 1);
}

TEST_F(model_screens, an_export_that_cannot_be_written_says_so) {
    const path models = app.app_path().models();
    block_file(models / "blocked.zrm");
    for (const auto& [name, message] : names_with_separators) {
        type(export_button, name);
        EXPECT_EQ(app.dialog_text(), message);
        app.yes();
    }
    type(export_button, "blocked");
    EXPECT_EQ(app.dialog_text(), "Could not save blocked.zrm.");
    app.yes();
    // An empty name is dropped without a word, and 31 characters are one too many, so a single
    // toast is expected from the two answers.
    type(export_button, "");
    type(export_button, std::string(31, 'a'));
    EXPECT_THAT(app.toasts(), ElementsAre("The filename is too long (max. 30 character)."));
    // The obstacle at blocked.zrm is not counted as a file here. The scratch folder is searched
    // too, in case a name with separators led the export out of the models folder.
    EXPECT_THAT(list_files(models), IsEmpty());
    EXPECT_THAT(list_files(folder.path(), ".zrm"), IsEmpty());
}

TEST_F(model_screens, a_file_that_is_no_model_or_is_gone_imports_nothing) {
    put_file(folder / "note.zrm", "not\na\nmodel\n");
    app.back();
    app.tap("btn_model_manager_import");
    app.scroll_to("model_browser_model");
    app.tap("model_browser_model");
    EXPECT_EQ(app.dialog_text(), "This model could not be read.");
    app.yes();

    app.tap("btn_model_manager_import");
    app.scroll_to("model_browser_model");
    // Removed after the browser has listed it, so the tap meets a row whose file is gone. That
    // closes the browser without a dialog, unlike a file that is there but cannot be read.
    std::filesystem::remove(folder / "note.zrm");
    app.tap("model_browser_model");
    EXPECT_EQ(app.dialog_text(), "");
    EXPECT_EQ(app.screen(), "room_model_manager");
    EXPECT_EQ(app.store().models.size(), 1u);
}

TEST_F(model_screens, a_model_travels_into_another_project_and_stops_the_player_there) {
    type(name_field, "Bench");
    tap({new_block, new_block});
    type(block_x, "4");
    type(block_y, "-2");
    tap({rotate});
    reopen();
    // The second block at 4, -2 needs a box of 16 by 12, which the quarter turn makes 12 by 16.
    EXPECT_THAT(size_of(model()), ElementsAre(12, 16, 8));
    type(export_button, "bench");

    const scratch_folder other_folder;
    put_file(other_folder / "bench.zrm", file_text(app.app_path().models() / "bench.zrm"));
    editor_app other(other_folder);
    other.back();
    other.tap("btn_model_manager");
    other.tap("btn_model_manager_import");
    other.scroll_to("model_browser_model");
    other.tap("model_browser_model");
    other.back();
    const class_model& imported = *other.store().models.at(0);
    EXPECT_EQ(imported.name, "Bench");
    EXPECT_EQ(imported.components.at(1)->cy, -2);
    EXPECT_EQ(file_text(other.store().folder / "models.dat"), imported.UID.text() + "\n");

    other.type_of(object_class::class_fps_model).props.set_prop("model", imported.UID.text());
    other.tap("btn_level_manager");
    other.edit_new_level();
    other.place(object_class::class_fps_player, {{192, 192}});
    other.place(object_class::class_fps_model, {{320, 192}});
    other.tap("btn_led_test");
    other.hold_key('W', 120);
    const run_report run = report_run(other.app()).value();
    // Half of the turned width 12 is 6, which leaves 6 for the player's radius. An unturned box
    // would stop the player at 8 plus 6, that is 14, outside the tolerance of 1.5.
    const float gap = run.positions_of("fps_model").at(0).x - run.player.value().position.x;
    EXPECT_NEAR(gap, 12, 1.5) << "half the turned box and the player's radius";
}

}  // namespace
}  // namespace brackwind
