/*
 * Plays the object editor's choosers by tapping rows and screen buttons, then checks what reached
 * the record. A test opens an object or the settings, keeps a reference to its property table and
 * taps a row, which leads to a selection screen. A pick there writes to the table, and some picks
 * also set the editor-wide selection. Since the reference shows the record as it changes, a test
 * can read it straight after a tap.
 */
#include "object_editor/editing_app.h"

namespace brackwind {
namespace {

using enum object_class;

TEST(pickers, a_frame_list_is_picked_and_cleared_one_slot_at_a_time) {
    scratch_folder folder;
    editing_app app(folder);
    const property_table& props = app.edit_new(class_fps_enemy).props;
    // Slots stand 74 pixels apart, so slot 1 is tapped at x 601 and slot 4 at x 823. Picking
    // sprite 10 + slot puts 11 and 14 in the list, which shows that each pick lands in the slot
    // that was tapped.
    for (const int slot : {1, 4}) {
        app.tap_row("hurt_sprite", {527.0f + 74 * slot, 40});
        app.tap("sprite_select_button", 10 + slot);
    }
    EXPECT_EQ(props.text("hurt_sprite"), "-1,11,-1,-1,14,-1");
    // The same column tapped at height 84 instead of 40 clears the slot to -1 at once, with no
    // screen in between.
    app.tap_row("hurt_sprite", {527 + 74 * 4, 84});
    EXPECT_EQ(props.text("hurt_sprite"), "-1,11,-1,-1,-1,-1");

    app.tap_row("main_sprite", picture_field);
    app.scroll_to("sprite_select_button", 254);
    app.tap("sprite_select_button", 254);
    EXPECT_EQ(props.get_prop("main_sprite", ""), property_value(254));
    EXPECT_EQ(app.state().editor_selection.current_sprite, 254);
    app.tap_row("main_sprite", clear_button);
    EXPECT_EQ(props.whole("main_sprite"), -1);
}

TEST(pickers, each_can_be_left_by_button_or_key_without_writing) {
    struct picker {
        const char* key;
        const char* screen;
        const char* back;
    };
    const picker pickers[] = {
        {"game_icon", "room_sprite_select", "btn_sprite_select_back"},
        {"screen_title_text_font", "room_font_select", "btn_font_select_back"},
        {"screen_title_text_color", "room_color_select", "btn_color_select_cancel"},
        {"screen_title_image_file", "room_image_select", "image_import_back"},
        {"screen_title_song", "room_song_select", "btn_song_select_back"},
    };
    scratch_folder folder;
    editing_app app(folder);
    const property_table& props = app.edit_settings();
    for (const picker& each : pickers) {
        // Read before either way out is tried, so both are held to the same value.
        const property_value before = props.get_prop(each.key, 0);
        for (const bool by_key : {false, true}) {
            app.tap_row(each.key, {600, 27});
            ASSERT_EQ(app.screen(), each.screen);
            // Where palette colours are shown, one is tapped first, so that leaving has a changed
            // choice to drop.
            if (app.count("color_select_palette_color") > 0) app.tap("color_select_palette_color", 40);
            by_key ? app.back() : app.tap(each.back);
            ASSERT_EQ(app.screen(), "room_game_settings");
            EXPECT_EQ(props.get_prop(each.key, 0), before) << each.key;
        }
    }
}

TEST(pickers, a_sound_can_be_heard_before_it_is_picked_and_the_last_one_is_within_reach) {
    scratch_folder folder;
    editing_app app(folder);
    const property_table& props = app.edit_new(class_fps_key).props;
    app.tap_row("pick_sound");
    app.scroll_to("sound_select_button", 51);
    // Empties the list of started sounds, so that the next take holds just what the play button
    // started.
    app.take_sounds();
    app.tap("sound_select_button_play", 51);
    EXPECT_THAT(app.take_sounds(), testing::ElementsAre(started_sound{"Guckpomph"}));
    ASSERT_EQ(app.screen(), "room_sound_select");
    app.tap("sound_select_button", 51);
    EXPECT_EQ(props.whole("pick_sound"), 51);
}

TEST(pickers, colour_font_and_song_reach_the_settings_file) {
    scratch_folder folder;
    editing_app app(folder);
    const class_song& song = append(app.store().songs, app.store().make_song());
    property_table& props = app.edit_settings();
    // This colour is confirmed without touching the palette, so 240 in the file shows that the
    // chooser hands back the colour it was opened with.
    props.set_prop("screen_title_background_color", 240);
    app.tap_row("screen_title_background_color");
    app.tap("btn_color_select_ok");
    app.tap_row("screen_title_text_font");
    app.tap("font_select_button", 3);
    app.tap_row("screen_title_text_color");
    app.tap({330 + 50 * 2 + 5, 265 + 40 + 5});
    app.tap("btn_color_select_ok");
    app.tap_row("screen_title_song");
    app.tap("song_select_button", 1);
    EXPECT_TRUE(app.state().editor_selection.current_song.is(song));
    // Starts from a real song, so that the -1 in the file must come from tapping entry 0, the one
    // that stands for no song.
    props.set_prop("screen_win_song", song.UID.text());
    app.tap_row("screen_win_song");
    app.tap("song_select_button", 0);
    EXPECT_FALSE(app.state().editor_selection.current_song);
    app.back();

    const std::string saved = file_text(app.store().folder / "settings.dat");
    for (const std::string& line : std::vector<std::string>{
             "screen_title_background_color=240", "screen_title_text_font=3", "screen_title_text_color=152",
             "screen_title_song=" + song.UID.text(), "screen_win_song=-1"})
        EXPECT_THAT(saved, testing::HasSubstr(line));
}

TEST(pickers, a_model_is_within_reach_though_the_list_has_shrunk_since_it_was_scrolled) {
    scratch_folder folder;
    editing_app app(folder);
    const class_model& model = append(app.store().models, app.store().make_model());
    // An offset left over from a longer list. With a single model the picker has to bring it back
    // into range, or the model's button could not be tapped.
    app.state().scroll_memory.model_manager_last_scroll = -300;
    const property_table& props = app.edit_new(class_fps_model).props;
    app.tap_row("model");
    app.tap("model_select_button");
    EXPECT_EQ(props.text("model"), model.UID.text());
    EXPECT_TRUE(app.state().editor_selection.current_model.is(model));
}

}  // namespace
}  // namespace brackwind
