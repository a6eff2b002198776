// A project whose files that no list names could not be read, opened and edited. Every step is a touch or a
// dialog's answer.
#include "core/storage/installed_games.h"
#include "core/storage/project_pack.h"
#include "platform/files/text_lines.h"
#include "platform/images/image_file.h"
#include "sprite_editor/canvas/canvas_view.h"
#include "support/test_app.h"

namespace brackwind {
namespace {

// Each editor that writes one of these files leaves it as it is while the user changes nothing of what it
// holds, and keeps it aside once the user does. No editor writes the palette.
TEST(damaged_project, each_editor_keeps_a_file_that_could_not_be_read_until_the_user_changes_it) {
    const scratch_folder folder;
    path project;
    std::string block;
    {
        test_app app(folder);
        app.create_project("Dock");
        app.tap("btn_model_manager");
        app.tap("btn_model_manager_create");
        app.tap("model_maker_new_block");
        app.back();
        app.back();
        project = app.store().folder;
        block = (app.store().models.at(0)->components.at(0)->UID + ".moc").text();
    }
    const std::string torn_sheet = "\x89PNG cut short";
    block_file(project / "project.dat");
    block_file(project / "palette.dat");
    put_unreadable_file(project / "settings.dat");
    put_file(project / "texture.png", torn_sheet);
    block_file(project / block);
    const auto left_as_they_were = [&] {
        for (const char* name : {"project.dat", "palette.dat"})
            EXPECT_TRUE(folder_exists(project / name / "in the way")) << name;
        EXPECT_EQ(get_filesize(project / "settings.dat"), unreadable_file_size);
        EXPECT_EQ(file_text(project / "texture.png"), torn_sheet);
        EXPECT_TRUE(folder_exists(project / block / "in the way"));
    };

    test_app app(folder);
    app.open_project();
    EXPECT_EQ(
        app.dialog_text(),
        "Some files of this project could not be read:#project.dat, palette.dat, settings.dat, texture.png "
        "and 1 more#They are kept as they are, and what they hold is left out until they can be read.");
    app.yes();

    // Into each editor and out again.
    app.tap("btn_game_settings_manager");
    app.back();
    app.tap("btn_sprite_manager");
    app.tap("sprite_manager_button", 0);
    app.tap("sed_next_texture");
    app.back();
    app.back();
    app.tap("btn_model_manager");
    app.tap("model_manager_button");
    app.wait(2);
    app.back();
    app.back();
    EXPECT_EQ(app.screen(), "room_create_game_menu");
    EXPECT_EQ(app.dialog_text(), "");
    left_as_they_were();

    app.tap("btn_game_settings_manager");
    app.tap_caption("DRAW FULL SCREEN IMAGE");
    app.back();
    EXPECT_EQ(get_filesize(project / "settings.dat.unreadable"), unreadable_file_size);
    EXPECT_THAT(file_text(project / "settings.dat"), testing::HasSubstr("\nscreen_title_image=1\n"));

    app.tap("btn_project_title");
    app.answer("Pier");
    EXPECT_TRUE(folder_exists(project / "project.dat.unreadable" / "in the way"));
    EXPECT_EQ(file_text(project / "project.dat"), "Pier\n" + project.filename().string() + "\nfps\n");
    EXPECT_FALSE(file_exists(project / "settings.dat.unreadable-2"));

    app.tap("btn_sprite_manager");
    app.tap("sprite_manager_button", 0);
    const point corner = canvas_view().place_of(cell_place{0, 0}).centre();
    app.drag(corner, corner + point{0, 1}, 1);
    app.back();
    app.back();
    EXPECT_EQ(file_text(project / "texture.png.unreadable"), torn_sheet);
    EXPECT_EQ(load_image(project / "texture.png").value().at(0, 0), white);

    app.tap("btn_model_manager");
    app.tap("model_manager_button");
    app.wait(2);
    app.tap("model_component");
    app.tap("model_maker_block_height");
    app.answer("30");
    app.back();
    app.back();
    EXPECT_TRUE(folder_exists(project / (block + ".unreadable") / "in the way"));
    EXPECT_EQ(file_text(project / block), "0\n0\n0\n8\n8\n30\n-1\n");
    EXPECT_EQ(app.dialog_text(), "");

    test_app again(folder);
    again.open_project();
    EXPECT_EQ(again.dialog_text(),
              "Some files of this project could not be read:#palette.dat#It is kept as it is, and what it "
              "holds is left out until it can be read.");
    EXPECT_TRUE(folder_exists(project / "palette.dat" / "in the way"));
}

// Lists that were lost are made anew from the files in the project, as the notice says, and the final game
// holds them. A folder in a list's place is kept aside; the other file waits as it is.
TEST(damaged_project, a_final_game_of_a_project_whose_lists_were_lost_holds_them_made_anew) {
    const scratch_folder folder;
    path project;
    {
        test_app app(folder);
        app.create_project("Dock");
        project = app.store().folder;
    }
    const std::string objects = file_text(project / "objects.dat");
    const std::string levels = file_text(project / "levels.dat");
    std::filesystem::remove(project / "levels.dat");
    block_file(project / "objects.dat");
    block_file(project / "palette.dat");

    test_app app(folder);
    app.open_project();
    EXPECT_EQ(app.dialog_text(),
              "Some files of this project could not be read:#palette.dat#It is kept as it is, and what it "
              "holds is left out until it can be read.#objects.dat, levels.dat#These lists are made anew "
              "from the files in the project.");
    app.yes();
    app.tap("btn_make_final_game");
    EXPECT_THAT(app.toasts(), testing::Contains("Game saved."));
    EXPECT_EQ(app.dialog_text(), "");

    const auto& app_folder = app.app_path();
    ASSERT_EQ(
        unpack_pack(installed_game_files(app_folder, app.store().project->filename).pack, app_folder).status,
        unpack_status::unpacked);
    // The types are listed again by their names, the levels in their own order.
    const auto sorted_lines = [](const std::string& text) {
        std::vector<std::string> lines;
        for (line_reader each(text); !each.at_end();) lines.emplace_back(each.line());
        std::ranges::sort(lines);
        return lines;
    };
    EXPECT_EQ(sorted_lines(file_text(app_folder.out() / "objects.dat")), sorted_lines(objects));
    EXPECT_EQ(file_text(app_folder.out() / "levels.dat"), levels);
    EXPECT_TRUE(folder_exists(project / "objects.dat.unreadable" / "in the way"));
    EXPECT_TRUE(folder_exists(project / "palette.dat" / "in the way"));
}

}  // namespace
}  // namespace brackwind
