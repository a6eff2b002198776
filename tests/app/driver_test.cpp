/*
 * Drives a test_app with lines of text through run_command, and checks the answers to good and bad
 * lines as well as what the state and shot commands give back.
 */
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "platform/images/image_file.h"
#include "support/test_app.h"

namespace brackwind {
namespace {

TEST(driver, commands_answer_with_one_line_each) {
    const scratch_folder folder;
    test_app app(folder);
    // The lines build on one another, so their order matters: each tap needs the screen that the
    // ones before it have opened.
    for (const char* line : {"tap 5 5", "tap btn_game_editor", "tap btn_create_project 0",
                             "tap btn_create_game_enter_name", "answer a\\nb  c", "down 100 200", "wait 1",
                             "move 101 200", "up", "keydown 32", "keyup 32", "pause", "wait 2"}) {
        EXPECT_EQ(run_command(app, line), "ok") << line;
    }
    const auto state = nlohmann::json::parse(run_command(app, "state"));
    EXPECT_EQ(state["frame"], 17);
    EXPECT_EQ(state["screen"], "room_create_game_2");
    EXPECT_EQ(state["dialog"], (nlohmann::json{{"kind", "text"}, {"text", "Title of the game"}}));
    EXPECT_EQ(
        state["objects"].back(),
        (nlohmann::json{{"name", "btn_create_game_ok"}, {"x", 648}, {"y", 544}, {"w", 288}, {"h", 72}}));
    EXPECT_TRUE(state["run"].is_null());
    // The escaped line break became one space, while the two spaces before c were kept.
    EXPECT_EQ(app.store().create_project_name, "a b  c");

    for (const char* line :
         {"yes", "fly", "wait", "wait -1", "wait 1 2", "down 1 1 2", "keydown 256", "tap nothing",
          "tap btn_create_game_ok 1", "tap texture_set_scanned", "shot /no/such/folder.png"}) {
        EXPECT_THAT(run_command(app, line), testing::StartsWith("error: ")) << line;
    }
    // The file name holds a space, so shot must take the rest of the line as its path.
    EXPECT_EQ(run_command(app, "shot " + (folder / "a shot.png").string()), "ok");
    EXPECT_EQ(load_image(folder / "a shot.png").value().width(), 960);
    // Still 17: neither the refused lines nor state and shot let a frame pass.
    EXPECT_EQ(app.frame(), 17);
}

}  // namespace
}  // namespace brackwind
