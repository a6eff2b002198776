/*
 * Drives the app through its menus by taps, answers and waits, then checks both the screens and
 * the files left on disk. Each test works in a scratch folder of its own, and a second app started
 * on the same folder stands for a restart, so that what it shows must have come from the files.
 * Failures are provoked by removing files or putting something in their place, and are then
 * expected as dialog texts.
 */
#include "core/storage/installed_games.h"
#include "platform/codecs/digest.h"
#include "support/test_app.h"

namespace brackwind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A phone keeps its files in a subfolder and the other build in the folder itself, so both roots
// go through the same checks.
TEST(start_up, makes_the_app_folder_once_and_reaches_the_start_menu_after_60_frames) {
    for (const bool phone : {false, true}) {
        const scratch_folder folder;
        const path root = phone ? folder / "Brackwind" : folder.path();
        test_app app(folder, {.phone = phone});
        EXPECT_THAT(get_path_folders(root),
                    ElementsAre("Games", "Models", "Out", "Projects", "Temp", "Textures"));
        EXPECT_THAT(list_files(root),
                    ElementsAre("device.dat", "rateid.dat", "resources.ini", "settings.ini"));
        EXPECT_THAT(file_text(root / "rateid.dat"), testing::MatchesRegex("[A-Z]{50}\n"));
        EXPECT_EQ(file_text(root / "device.dat"), "\nnew\n");
        EXPECT_EQ(std::filesystem::status(root / "device.dat").permissions(), std::filesystem::perms(0600));
        app.wait(59);
        EXPECT_EQ(app.screen(), "room_title");
        app.wait(1);
        EXPECT_EQ(app.screen(), "room_start");
        app.back();
        EXPECT_TRUE(app.ended());

        // Files that exist must be read and not made anew. The settings file holds just one key,
        // so the other setting checked below has to come from its default.
        put_file(root / "rateid.dat", "KEPT\n");
        put_file(root / "settings.ini", "[general]\nshow_icon_help=0\n");
        test_app again(folder, {.phone = phone});
        EXPECT_EQ(again.state().app_identity.USER_ID, "KEPT");
        EXPECT_FALSE(again.state().app_settings.show_icon_help);
        EXPECT_TRUE(again.state().app_settings.led_leave_full_screen_mode);
        // No wait comes before this tap: it cuts the title screen short, which otherwise stays for
        // 60 frames.
        again.tap({300, 500});
        EXPECT_EQ(again.screen(), "room_start");
    }
}

TEST(start_up, clears_away_what_cut_short_writes_left_and_nothing_else) {
    const scratch_folder folder;
    path project;
    {
        test_app app(folder);
        app.create_project();
        project = app.store().folder;
    }
    // A leftover is named by the prefix and two or three numbers joined by hyphens. The names in
    // `kept` each miss that by one point: no number, one, four, an empty one, or text before or
    // after.
    const path at_start[] = {folder / ".unfinished-4242-0", folder / "Games/.unfinished-17-3-1",
                             folder / "Projects/.unfinished-99-12"};
    const path at_opening = project / ".unfinished-123-0";
    const path kept[] = {folder / "Games/.unfinished-short",   folder / "Games/a.unfinished-1-2",
                         folder / "Games/.unfinished-1-2.png", project / ".unfinished-12",
                         project / ".unfinished-1-2-3-4",      project / ".unfinished-1--2"};
    for (const path& file : at_start) put_file(file, "half");
    for (const path& file : kept) put_file(file, "half");
    put_file(at_opening, "half");

    test_app again(folder);
    for (const path& file : at_start) EXPECT_FALSE(file_exists(file)) << file;
    // Starting clears the app's own folders, but leaves a project's folder alone until that
    // project is opened.
    EXPECT_TRUE(file_exists(at_opening));
    again.open_project();
    EXPECT_FALSE(file_exists(at_opening));
    for (const path& file : kept) EXPECT_TRUE(file_exists(file)) << file;
}

// Gives each test a fresh folder with an app running on it. `folder` stands before `app` because
// the app is built on it, and members are destroyed in reverse, so the folder outlives the app.
struct menus : testing::Test {
    void show_project_list() {
        app.wait(60);
        app.tap("btn_game_editor");
        app.tap("btn_open_project");
    }
    void put_projects(int count) {
        for (int n = 0; n < count; ++n) {
            const std::string name = std::to_string(n);
            // A listed project is a .qxp file with title, folder name and "fps" on three lines,
            // beside a folder of that name.
            put_file(app.app_path().projects() / (name + ".qxp"), "Game\n" + name + "\nfps\n");
            put_file(app.app_path().projects() / name / "palette.dat", "0\n");
        }
    }

    scratch_folder folder;
    test_app app{folder};
};

TEST_F(menus, a_new_project_is_renamed_and_found_again_after_a_restart) {
    app.create_project("Rust\nHarbour");
    const path project = app.store().folder;
    const std::string name = project.filename();
    // The line break in the typed title must become a space, since the title takes up exactly one
    // line of this file.
    EXPECT_EQ(file_text(project.string() + ".qxp"), "Rust Harbour\n" + name + "\nfps\n");
    EXPECT_EQ(list_files(project).size(), 30u);
    const image sheet = app.store().texture_sprite.pixels();

    app.tap("btn_project_title");
    app.answer("");
    app.tap("btn_project_title");
    app.answer("Dock");
    EXPECT_EQ(file_text(project / "project.dat"), "Dock\n" + name + "\nfps\n");

    // The cancelled restart comes first, to show that the menu can be opened again and then still
    // works.
    app.tap("btn_restart_menu");
    app.tap("btn_restart_cancel");
    app.tap("btn_restart_menu");
    app.tap("btn_restart_app");
    EXPECT_FALSE(app.store().project);
    EXPECT_EQ(app.store().texture_set, "");
    app.open_project();
    EXPECT_EQ(app.screen(), "room_create_game_menu");
    EXPECT_EQ(app.store().settings_props().text("screen_title_text"), "Dock");
    EXPECT_EQ(app.store().levels.at(2)->shown_name(), "VICTORY");
    EXPECT_EQ(app.store().objects.size(), 15u);
    EXPECT_EQ(app.store().texture_sprite.pixels(), sheet);
}

TEST_F(menus, a_project_whose_creation_failed_is_written_once_that_is_possible) {
    const path projects = app.app_path().projects();
    // A plain file where the folder should be makes each write below it fail, until it is removed.
    std::filesystem::remove(projects);
    put_file(projects, "a file in the folder's place");
    app.create_project("Late");
    EXPECT_EQ(app.dialog_text(), "Could not save " + app.store().project->filename.text() + ".");
    app.yes();
    // The song exists only in memory at this point. Finding it after the restart shows that the
    // late write saves the project as it is now, not as it was when its creation failed.
    append(app.store().songs, app.store().make_song());

    std::filesystem::remove(projects);
    // Leaving the hub and coming back is what sets off the new attempt to write.
    app.tap("btn_global_settings");
    app.back();
    test_app again(folder);
    again.open_project();
    EXPECT_EQ(again.store().project->title, "Late");
    EXPECT_EQ(again.store().songs.size(), 1u);
}

TEST_F(menus, a_creation_that_still_cannot_be_written_is_told_again_on_each_return_to_the_hub) {
    const path projects = app.app_path().projects();
    std::filesystem::remove(projects);
    put_file(projects, "a file in the folder's place");
    app.create_project("Late");
    const std::string told = "Could not save " + app.store().project->filename.text() + ".";
    EXPECT_EQ(app.dialog_text(), told);
    app.yes();
    // The dialog has to be closed first, or the check at the end could be met by the old message.
    EXPECT_EQ(app.dialog_text(), "");

    app.tap("btn_global_settings");
    app.back();
    EXPECT_EQ(app.screen(), "room_create_game_menu");
    EXPECT_EQ(app.dialog_text(), told);
}

TEST_F(menus, a_texture_set_is_chosen_by_a_short_press_and_a_project_needs_a_title) {
    app.wait(60);
    app.tap("btn_game_editor");
    app.tap("btn_create_project");
    // Holding for 12 frames is too long for a press and must choose nothing; the drag after it
    // brings the wanted set into reach.
    app.hold({800, 400}, 12);
    EXPECT_EQ(app.store().texture_set, "");
    app.drag({900, 400}, {300, 400}, 12);
    app.tap("texture_set_scanned");
    EXPECT_EQ(app.store().texture_set, "scanned");
    app.tap("btn_create_game_ok");
    // No title was typed, so OK must not lead on to room_create_game_menu, where a created project
    // would be shown.
    EXPECT_EQ(app.screen(), "room_create_game_2");
}

TEST_F(menus, the_project_list_scrolls_within_its_bounds_and_tells_taps_from_drags) {
    put_projects(6);
    show_project_list();
    // 75 pixels in 5 frames make steps of 15. Two of them reach -30, and the third would reach
    // -45, so it is refused whole and the list does not land on -40.
    app.drag({400, 400}, {400, 325}, 5);
    EXPECT_EQ(app.bounds_of("project_manager_button").y, 50);  // the third step of 15 would pass -40
    app.tap({400, 100});
    EXPECT_EQ(app.screen(), "room_open_project");
    // A movement of 4 pixels still counts as a tap and opens the project under it, while the drag
    // of 75 above opened nothing.
    app.drag({400, 400}, {400, 404}, 4);
    EXPECT_EQ(app.screen(), "room_create_game_menu");
    EXPECT_EQ(app.store().project->filename.text(), "3");
}

TEST_F(menus, deleting_a_project_touches_nothing_else) {
    put_projects(2);
    const path projects = app.app_path().projects();
    // The first record names no folder and the second names the parent of the projects folder.
    // Neither may be listed, as deleting through such a name would reach files outside a single
    // project.
    put_file(projects / "empty.qxp", "Nameless\n\nfps\n");
    put_file(projects / "up.qxp", "Outside\n..\nfps\n");
    show_project_list();
    EXPECT_EQ(app.objects("project_manager_button").size(), 2u);
    app.tap("project_delete_button");
    app.no();
    app.tap("project_delete_button", 1);
    app.yes();
    EXPECT_EQ(app.objects("project_manager_button").size(), 1u);
    EXPECT_THAT(list_files(projects), ElementsAre("0.qxp", "empty.qxp", "up.qxp"));
    EXPECT_THAT(get_path_folders(projects), ElementsAre("0", "1"));
    // Deleting removes the .qxp file and what the folder holds, but the empty folder itself stays.
    EXPECT_THAT(list_files(projects / "1"), IsEmpty());
    EXPECT_THAT(list_files(projects / "0"), ElementsAre("palette.dat"));
}

TEST_F(menus, the_final_game_is_installed_and_a_failure_is_told) {
    app.create_project("Dock");
    const plain_file_name id = app.store().project->filename;
    const installed_game_files files(app.app_path(), id);
    app.tap("btn_make_final_game");
    EXPECT_THAT(app.toasts(), ElementsAre("Game saved."));
    const std::string pack = file_text(files.pack);
    // The record carries the MD5 of the pack, so the two files belong together and must not be
    // replaced one without the other.
    const std::string record = "Dock\n" + id.text() + "\nfps\n" + md5_hex(pack) + "\nme\n";
    EXPECT_EQ(file_text(files.record), record);
    EXPECT_EQ(file_text(files.icon), file_text(app.store().folder / "icon.png"));
    // Lets the first toast run out, so that the empty list further down shows that the failed
    // attempt raised none.
    app.wait(200);

    block_file(app.store().folder / "settings.dat");
    app.tap("btn_project_title");
    app.answer("Pier");
    EXPECT_EQ(app.dialog_text(), "Could not save settings.dat.");
    app.yes();
    // With the icon blocked, the installation fails as a whole: the earlier pack and record must
    // stay byte for byte, although the title in memory is now "Pier".
    block_file(files.icon);
    app.tap("btn_make_final_game");
    EXPECT_EQ(app.dialog_text(), "Could not save i" + id.text() + ".png.");
    EXPECT_THAT(app.toasts(), IsEmpty());
    EXPECT_EQ(file_text(files.pack), pack);
    EXPECT_EQ(file_text(files.record), record);
}

TEST_F(menus, files_that_could_not_be_read_are_told_on_opening_and_no_final_game_is_made_without_levels) {
    app.create_project();
    const path project = app.store().folder;
    std::vector<std::string> unread;
    for (int place = 1; place <= 6; ++place)
        unread.push_back((app.store().objects.at(place)->UID + ".obj").text());
    for (const std::string& file : unread) std::filesystem::remove(project / file);
    // Level files that lie in the folder would be listed again, so none is left.
    std::filesystem::remove(project / "levels.dat");
    for (const auto& level : app.store().levels) std::filesystem::remove(project / (level->UID + ".led"));

    test_app again(folder);
    again.open_project();
    // Seven files are missing, the six objects and levels.dat. The dialog names the first four and
    // counts the rest: 7 - 4 = 3.
    EXPECT_EQ(again.dialog_text(),
              "Some files of this project could not be read:#" + unread[0] + ", " + unread[1] + ", " +
                  unread[2] + ", " + unread[3] +
                  " and 3 more#They are kept as they are, and what they hold is left out "
                  "until they can be read.");
    again.yes();
    again.tap("btn_make_final_game");
    EXPECT_EQ(again.dialog_text(), "The levels of this game could not be read, so no final game was made.");
    EXPECT_THAT(again.toasts(), IsEmpty());
    EXPECT_FALSE(file_exists(installed_game_files(again.app_path(), again.store().project->filename).record));
}

TEST_F(menus, global_settings_act_on_the_press_and_reach_the_file_on_leaving) {
    app.create_project();
    app.tap("btn_global_settings");
    // The edge of the first switch lies between x 293 and 294: it must flip once, and with both
    // taps counted it would end as it began. The other two places are tapped twice, so their
    // switches return to where they were.
    for (const point place : {point{293, 155}, {294, 155}, {100, 180}, {100, 180}, {12, 398}, {12, 398}})
        app.tap(place);
    // Until the screen is left, the file still holds the old value, although the switch has been
    // flipped already.
    EXPECT_TRUE(read_app_settings(app.app_path()).show_icon_help);
    app.back();
    const app_settings saved = read_app_settings(app.app_path());
    EXPECT_EQ(
        std::tuple(saved.show_icon_help, saved.sprite_editor_show_grid, saved.led_leave_full_screen_mode),
        std::tuple(false, true, true));
}

}  // namespace
}  // namespace brackwind
