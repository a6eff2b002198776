/*
 * Picks images for the settings through the folder browser and checks the saved copy, the name in
 * the record and the pixels on the screen. The main fixture runs as a phone, where the browser's
 * "/sdcard" is the scratch folder, so files put there appear in its lists; a separate test covers
 * the desktop, where the way up ends at the root. A pick that fails must leave both the saved copy
 * and the record as they were.
 */
#include "object_editor/editing_app.h"
#include "platform/images/image_file.h"

namespace brackwind {
namespace {

constexpr color red{255, 0, 0};
constexpr color blue{0, 0, 255};

void put_image(const path& file, const image& picture) {
    put_file(file, *encode_png(picture));
}

class image_picker : public testing::Test {
protected:
    void open(const std::string& shown) {
        // The browser starts in the folder remembered here, so the path has to be set before the
        // tap that opens it.
        app.state().folder_browser_state.current_path = shown;
        app.tap_row("screen_win_image_file", picture_field);
    }

    scratch_folder folder;
    editing_app app{folder, editing_app::project::created, {.phone = true}};
    // This initializer also opens the settings sheet, which the tests need before they open the
    // browser. It must stay below the app, since members are set up in the order in which they are
    // declared.
    const property_table& props = app.edit_settings();
    const std::string& current_path = app.state().folder_browser_state.current_path;
    const path screen_image = app.store().folder / "_win.png";
};

TEST_F(image_picker, the_browser_goes_down_and_up_but_never_above_the_storage) {
    // The inner folder bears the same name as the storage, so a check of the last part of the path
    // alone would stop the way up too early.
    put_file(folder / "A/sdcard/notes.txt", "");
    open("/sdcard");
    EXPECT_EQ(app.count("image_import_up"), 0);
    app.tap("image_import_folder");
    app.tap("image_import_folder");
    EXPECT_EQ(current_path, "/sdcard/A/sdcard");
    EXPECT_EQ(app.count("image_import_image"), 0);
    // Put there while the folder is already on show, so it appears only after the refresh. The
    // capital extension must count as an image's too.
    put_file(folder / "A/sdcard/late.PNG", "");
    app.tap("image_import_refresh");
    EXPECT_EQ(app.bounds_of("image_import_image").corner(), (point{10, 180}));
    app.tap("image_import_up");
    app.tap("image_import_up");
    EXPECT_EQ(current_path, "/sdcard");
}

TEST(desktop_image_picker, goes_up_as_far_as_the_root) {
    scratch_folder folder;
    editing_app app(folder);
    app.edit_settings();
    app.tap_row("screen_title_image_file", picture_field);
    // The bound of 50 ends the loop even if the way up never runs out.
    for (int level = 0; level < 50 && app.count("image_import_up") > 0; ++level) app.tap("image_import_up");
    EXPECT_EQ(app.state().folder_browser_state.current_path, "/");
    EXPECT_EQ(app.count("image_import_up"), 0);
    app.tap("image_import_folder");
    // One slash means "/name"; joining the root and the folder carelessly would give two.
    EXPECT_EQ(std::ranges::count(app.state().folder_browser_state.current_path, '/'), 1);
}

TEST_F(image_picker, a_thumbnail_is_made_only_when_its_row_comes_into_view) {
    for (int number = 0; number < 9; ++number)
        put_image(folder / "A" / (std::to_string(number) + ".png"), image(4, 4, red));
    open("/sdcard/A");
    app.wait(5);
    // Overwritten after the folder was opened but before its row has been in view. A thumbnail
    // made on opening would still be red, so blue proves that it was made late.
    put_image(folder / "A/8.png", image(4, 4, blue));
    EXPECT_EQ(app.shot().at(60, 210), red);
    const rect last = app.scroll_to("image_import_image", 8);
    EXPECT_EQ(app.shot().at(60, static_cast<int>(last.y) + 30), blue);
}

TEST_F(image_picker, an_image_is_squeezed_to_the_screen_and_an_unreadable_one_changes_nothing) {
    image square(1000, 1000, red);
    // The blue band is the lowest tenth of the square. A crop from the middle in the proportions
    // of the screen would end near row 833 and lose it, so blue in the last pixel shows that the
    // whole height was squeezed in.
    square.fill({0, 900, 1000, 100}, blue);
    put_image(folder / "A/z.png", square);
    put_file(folder / "A/a.jpg", "no image");
    open("/sdcard/A");
    app.tap("image_import_image", 0);
    const image saved = load_image(screen_image).value();
    EXPECT_EQ(saved.width(), 480);
    EXPECT_EQ(saved.height(), 320);
    EXPECT_EQ(saved.at(479, 319), blue);

    // Row 1 is the file that holds no image, row 0 the good one, which is removed only after the
    // browser has listed it. Both failures must end in the same dialog and change nothing.
    for (const int row : {1, 0}) {
        open("/sdcard/A");
        if (row == 0) std::filesystem::remove(folder / "A/z.png");
        app.tap("image_import_image", row);
        EXPECT_EQ(app.dialog_text(), "This image could not be read.");
        app.yes();
        EXPECT_EQ(load_image(screen_image), saved);
        EXPECT_EQ(props.text("screen_win_image_file"), "_win.png");
    }
    app.tap_row("screen_win_image_file", clear_button);
    EXPECT_EQ(props.text("screen_win_image_file"), "");
}

// Counts the pixels of text, light on the dark row, in a strip of the shot.
int lit_pixels(const image& shot, float left, float right, float top, float bottom) {
    int lit = 0;
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) lit += shot.at(x, y).r > 120;
    }
    return lit;
}

TEST_F(image_picker, a_file_row_shows_its_name_and_nothing_under_it) {
    put_image(folder / "A/a.png", image(4, 4, red));
    open("/sdcard/A");
    app.wait(3);
    const rect row = app.bounds_of("image_import_image");
    const image shot = app.shot();
    // The strip starts 110 into the row, to the right of the thumbnail, whose light pixels would
    // otherwise be counted as text. The upper half must hold the name and the lower half nothing.
    EXPECT_GT(lit_pixels(shot, row.x + 110, row.x + 400, row.y, row.centre().y), 50);
    EXPECT_EQ(lit_pixels(shot, row.x + 110, row.x + 400, row.centre().y + 4, row.bottom()), 0);
}

TEST_F(image_picker, the_control_names_the_picked_file_beside_its_preview) {
    const auto name_pixels = [&] {
        app.wait(3);
        // Scrolled to on every call, because the row's place may differ after the browser has been
        // open.
        const rect row = app.scroll_to("control_image", 1);
        return lit_pixels(app.shot(), 240, 483, row.y, row.bottom());
    };
    EXPECT_EQ(name_pixels(), 0);
    put_image(folder / "A/a.png", image(4, 4, red));
    open("/sdcard/A");
    app.tap("image_import_image");
    EXPECT_GT(name_pixels(), 100);
}

TEST_F(image_picker, a_picture_that_cannot_be_saved_is_reported_and_not_named_in_the_record) {
    put_image(folder / "A/a.png", image(4, 4, red));
    block_file(screen_image);
    open("/sdcard/A");
    app.tap("image_import_image");
    EXPECT_EQ(app.dialog_text(), "Could not save _win.png.");
    // The record gets the name only after the picture has been saved, so it never points to a file
    // that was not written.
    EXPECT_EQ(props.text("screen_win_image_file"), "");
}

}  // namespace
}  // namespace brackwind
