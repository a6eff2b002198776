/*
 * Checks the property sheet as a player of taps and drags meets it: where rows stand, which taps
 * count, how values are bounded, and when edits reach the disk. Tests open a record through the
 * app, act on its rows by key, and compare either row positions, the live property table or pixels
 * of a screenshot. The table is the one place values live, so the tests read and change it
 * directly while the sheet is open.
 */
#include "art/look/theme.h"
#include "object_editor/editing_app.h"

namespace brackwind {
namespace {

using enum object_class;

TEST(property_sheet, rows_stand_in_order_and_folding_parks_them_and_keeps_the_offset_in_bounds) {
    scratch_folder folder;
    editing_app app(folder);
    app.edit_new(class_fps_key);
    EXPECT_EQ(app.row("main_sprite").bounds, (rect{0, 275, 960, 86}));
    // Rows are 10 pixels apart: 275 + 86 + 10 = 371. Rows of a folded section are parked at -500,
    // above the screen.
    EXPECT_EQ(app.row("model_size").bounds.y, 371);
    EXPECT_EQ(app.row("visible").bounds.y, -500);

    app.tap_row("INITIAL STATUS");
    EXPECT_EQ(app.row("visible").bounds.y, app.row("INITIAL STATUS").bounds.y + 65);

    app.drag({4, 400}, {4, 200}, 200);
    const float scrolled = app.row("ABOUT").bounds.y;
    EXPECT_EQ(scrolled, 80 - 200);
    // Folding while scrolled shortens the list, so the offset must shrink with it: the last row
    // comes to rest 10 pixels above 640. Folding the next section leaves so little that the list
    // returns to its top at 80.
    app.tap_row("INITIAL STATUS");
    EXPECT_EQ(app.row("PERFORM EVENTS WHEN SWITCHED").bounds.bottom() + 10, 640);
    app.tap_row("ABOUT");
    EXPECT_EQ(app.row("ABOUT").bounds.y, 80);
}

TEST(property_sheet, a_drag_or_a_row_under_the_header_changes_nothing) {
    scratch_folder folder;
    editing_app app(folder);
    const property_table& props = app.edit_object(0).props;
    // Ten pixels of movement are enough to make this a drag, so the flag must not flip on release.
    app.drag({720, 380}, {720, 370}, 5);
    EXPECT_TRUE(props.flag("head_blob"));

    // The distance is worked out from where the row stands now, so that its top lands on 64. There
    // a tap on it counts as a tap on the header.
    app.drag({4, 400}, {4, 400 - (app.row("head_blob").bounds.y - 64)}, 20);
    ASSERT_EQ(app.row("head_blob").bounds.y, 64);
    app.tap({720, 100});
    EXPECT_TRUE(props.flag("head_blob"));
    // One pixel further down the row takes taps again, and x decides: 685 just misses the switch,
    // 686 flips it.
    app.drag({4, 400}, {4, 401}, 1);
    app.tap({685, 100});
    EXPECT_TRUE(props.flag("head_blob"));
    app.tap({686, 100});
    EXPECT_FALSE(props.flag("head_blob"));
}

TEST(property_sheet, a_number_keeps_to_its_bounds_whether_stepped_or_typed) {
    scratch_folder folder;
    editing_app app(folder);
    const property_table& props = app.edit_new(class_fps_key).props;
    // The order matters, as each text is typed over the value kept before it. After 99, the texts
    // 100, 0, many and the empty one are refused and leave 99, neither clamped nor reset.
    const std::pair<const char*, double> typed[] = {{"99", 99}, {"100", 99}, {"0", 99},   {"many", 99},
                                                    {"", 99},   {"1", 1},    {"2.5", 2.5}};
    for (const auto& [text, kept] : typed) {
        app.type_into("number", text);
        EXPECT_EQ(props.number("number"), kept) << text;
    }
    // The first step takes 2.5 to 1.5. The second would give 0.5, below the lower bound of 1, so
    // it is dropped rather than cut to 1.
    for (int tap = 0; tap < 2; ++tap) app.tap_row("number", minus_button);
    EXPECT_EQ(props.number("number"), 1.5);

    for (int tap = 0; tap < 6; ++tap) app.tap_row("model_size", plus_button);
    EXPECT_EQ(props.number("model_size"), 5);
    // This number can only be stepped: tapping its row opens no dialog.
    app.tap_row("model_size");
    EXPECT_EQ(app.open_dialog(), nullptr);
}

TEST(property_sheet, a_number_without_bounds_takes_any_value) {
    scratch_folder folder;
    editing_app app(folder);
    const property_table& props = app.edit_new(class_fps_teleport_end).props;
    app.type_into("number", "-7");
    app.tap_row("number", minus_button);
    EXPECT_EQ(props.number("number"), -8);
}

// Like the text field, the number field shows the pencil of its dialog, and a long value ends before it.
TEST(property_sheet, a_number_field_shows_its_pencil_clear_of_the_value) {
    scratch_folder folder;
    editing_app app(folder);
    app.edit_new(class_fps_teleport_end);
    app.type_into("number", "-7");
    const int top = static_cast<int>(app.row("number").bounds.y);
    const pixel_rect pencil{780, top + 4, 42, 47};
    const image short_value = app.shot().cropped(pencil);
    // Without some grey here, two crops with no pencil in them would also be equal and the last
    // check would prove nothing.
    EXPECT_GT(std::ranges::count(short_value.pixels(), theme::grey), 0);

    app.type_into("number", "-1234567890123456");
    // The crop is fixed on the screen, so the row must not have moved between the two shots.
    ASSERT_EQ(app.row("number").bounds.y, top);
    EXPECT_TRUE(app.shot().cropped(pencil) == short_value);
}

// A row holds no value of its own: it steps from the record, whoever changed that last.
TEST(property_sheet, a_row_steps_from_the_record_as_it_is_now) {
    scratch_folder folder;
    editing_app app(folder);
    property_table& props = app.edit_new(class_fps_teleport_end).props;
    props.set_prop("number", 40);
    app.tap_row("number", minus_button);
    EXPECT_EQ(props.number("number"), 39);
}

TEST(property_sheet, edits_are_saved_on_leaving_and_are_on_the_sheet_after_a_restart) {
    scratch_folder folder;
    // Declared outside the block, as it is needed after the first app is gone.
    path file;
    {
        editing_app app(folder);
        file = app.store().folder / (app.edit_new(class_fps_door_0).UID + ".obj");
        // The line break is stored as a space, which keeps the name on one line of the file. The
        // empty name typed next is refused.
        app.type_into("object_name", "Cellar\ndoor");
        app.type_into("object_name", "");
        app.tap_row("need_key");
        app.tap_row("key", plus_button);
        app.tap_row("open_direction", plus_button);
        app.tap_row("main_sprite", picture_field);
        app.tap("sprite_select_button", 9);
        app.tap_row("open_sound");
        app.tap("sound_select_button", 7);
        // Edits stay in memory until the sheet is left.
        EXPECT_FALSE(file_exists(file));
        app.back();
    }
    // Only white space may stand between these entries, so the pattern also fixes their order and
    // that nothing else is saved among them.
    EXPECT_THAT(file_text(file),
                testing::ContainsRegex("object_name=Cellar door\\s+main_sprite=9\\s+need_key=1\\s+"
                                       "key=2\\s+open_direction=1\\s+open_sound=7"));
    editing_app app(folder, editing_app::project::reopened);
    app.edit_object(-1);
    app.wait(1);
    // Compares one screen pixel with the top left pixel of tile 9 in the sprite texture, the
    // picture picked before the restart.
    EXPECT_EQ(app.shot().at(556, 279), app.store().texture_sprite.pixels().at(9 * tile_size, 0));
    app.tap_row("object_name");
    EXPECT_EQ(app.open_dialog()->line.characters, U"Cellar door");
}

}  // namespace
}  // namespace brackwind
