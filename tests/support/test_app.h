// The whole app under the driver, in a folder of its own, with the steps that many tests share.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "support/scratch_folder.h"

namespace brackwind {

// How the app under test shows itself: its frames drawn for shots alone or every one of them, and where its
// sound goes.
struct test_output {
    bool draw_every_frame = false;
    audio_output audio = audio_output::none;
};

class test_app : public driver {
public:
    // Stands on the title screen. A second one in the same folder is the app started anew.
    explicit test_app(const scratch_folder& folder, app_options options = {}, test_output output = {});

    // From the title screen to the create-game menu. The set is "empty", "general" or "scifi".
    void create_project(const std::string& title = "Test", std::string_view set = "general");
    void open_project(int row = 0);

    // Presses at `from`, moves to `to` in `frames` even steps, and lets go.
    void drag(point from, point to, int frames = 8);
    void hold(point place, int frames);
    void hold_key(int code, int frames);
    // Runs that many frames and counts those that were drawn.
    int drawn_in(int frames);
    // Drags the screen's list until the object lies well within the screen, and gives its bounds there.
    rect scroll_to(std::string_view name, int number = 0);
    // Taps the first row of the property sheet that reads so, whatever its indent, at `x`.
    void tap_caption(std::string_view caption, float x = 712);

    rect bounds_of(std::string_view name, int number = 0) const { return objects(name).at(number)->bounds; }
    // Empty while no dialog is open.
    std::string dialog_text() const { return open_dialog() ? open_dialog()->prompt : ""; }
    project_store& store() const { return state().project_store; }
    // Where the newest toast is drawn; empty while none is on show.
    std::optional<rect> toast_plate() const;
    // The touchable objects that the newest toast lies over, but for those named, which it may cover.
    std::vector<std::string> objects_under_toast(
        std::initializer_list<std::string_view> coverable = {}) const;
    const app_folder& app_path() const { return state().app_identity.app_path; }
};

// Empty when the file is missing.
std::string file_text(const path& file);
void put_file(const path& file, std::string_view bytes);
// Makes every later write of the file fail, whoever runs the test.
void block_file(const path& file);
// Makes a file that is there but that the app cannot read, whoever runs the test: one larger than any that it
// reads, made as a hole, so that it takes no room on the disk.
inline constexpr std::uintmax_t unreadable_file_size = (std::uintmax_t{256} << 20) + 1;
void put_unreadable_file(const path& file);

// So that a failed comparison is readable.
void PrintTo(color value, std::ostream* out);
void PrintTo(const started_sound& value, std::ostream* out);

}  // namespace brackwind
