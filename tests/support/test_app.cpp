/*
 * Builds the steps that tests share out of the driver's own calls: each presses or types, then
 * runs frames so that the app can respond. A step that finds no target throws driver_error, which
 * stops the test at the step that went astray. The file helpers below set up what the app will
 * find on disk.
 */
#include "support/test_app.h"

#include <map>

#include "core/ui/notices.h"
#include "drive/gestures.h"
#include "object_editor/sheet/property_control.h"

namespace brackwind {
namespace {

// A caption that is empty or all spaces gives npos, which the minimum turns into the size, so
// substr returns an empty view and does not throw. "  Speed" starts at 2 and gives "Speed".
std::string_view without_indent(std::string_view caption) {
    return caption.substr(std::min(caption.find_first_not_of(' '), caption.size()));
}

// A dir set by the caller is overwritten with the scratch folder.
driver_options options_for(const scratch_folder& folder, app_options options, test_output output) {
    options.dir = folder.path();
    // Each folder has chance of its own, so that two devices never share a rating id; a restart keeps the
    // seed.
    return {.app = options,
            .seed = folder.number(),
            .draw_every_frame = output.draw_every_frame,
            .audio = output.audio};
}

}  // namespace

test_app::test_app(const scratch_folder& folder, app_options options, test_output output)
    : driver(options_for(folder, std::move(options), output)) {}

// Each tap needs an object that the step before brought up, and answer needs a text dialog to be
// open, so the order is fixed.
void test_app::create_project(const std::string& title, std::string_view set) {
    wait(60);
    tap("btn_game_editor");
    tap("btn_create_project");
    tap("btn_create_game_enter_name");
    answer(title);
    tap(std::string("texture_set_").append(set));
    tap("btn_create_game_ok");
}

void test_app::open_project(int row) {
    wait(60);
    tap("btn_game_editor");
    tap("btn_open_project");
    tap("project_manager_button", row);
}

// The number counts the earlier objects of the same name, whether or not they match the caption,
// because pick takes a name and a place among its namesakes. If the third object of one name is
// the match, it is picked as number 2.
void test_app::tap_caption(std::string_view caption, float x) {
    std::map<std::string, int> seen;
    for (const screen_object* each : objects()) {
        const int number = seen[each->name]++;
        const auto* row = dynamic_cast<const property_control*>(each);
        if (row && without_indent(row->record().name) == caption)
            return gesture::pick(*this, std::string(each->name), number, x);
    }
    throw driver_error("no row " + std::string(caption) + " on " + screen());
}

// With draw_every_frame off, wait draws nothing and this gives 0.
int test_app::drawn_in(int frames) {
    const int before = frames_drawn();
    wait(frames);
    return frames_drawn() - before;
}

void test_app::drag(point from, point to, int frames) {
    gesture::drag(*this, from, to, frames);
}

void test_app::hold(point place, int frames) {
    down(place);
    wait(frames);
    up();
    wait(2);
}

void test_app::hold_key(int code, int frames) {
    keydown(code);
    wait(frames);
    keyup(code);
    wait(1);
}

rect test_app::scroll_to(std::string_view name, int number) {
    return gesture::scroll_to(*this, name, number);
}

std::optional<rect> test_app::toast_plate() const {
    const auto shown = app().current_stage().all<toast>();
    if (shown.empty()) return std::nullopt;
    return shown.back()->plate();
}

std::vector<std::string> test_app::objects_under_toast(
    std::initializer_list<std::string_view> coverable) const {
    std::vector<std::string> covered;
    const auto plate = toast_plate();
    for (const screen_object* object : objects()) {
        if (plate && plate->overlaps(object->bounds) && std::ranges::count(coverable, object->name) == 0)
            covered.push_back(object->name);
    }
    return covered;
}

std::string file_text(const path& file) {
    return read_file(file).value_or("");
}

void put_file(const path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(write_file(file, bytes, {.durable = false})) << file;
}

// A folder that is not empty takes the file's path, so the path can neither be opened for writing
// nor replaced by a renamed file, even by root. The old file goes first, since create_directories
// fails where a plain file stands.
void block_file(const path& file) {
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in the way");
}

// resize_file needs a file that exists, so an empty one is written first.
void put_unreadable_file(const path& file) {
    put_file(file, "");
    std::filesystem::resize_file(file, unreadable_file_size);
}

// GoogleTest finds PrintTo through the namespace of the value's type, so these must stay in
// brackwind. The plus signs print the channels as numbers, not characters.
void PrintTo(color value, std::ostream* out) {
    *out << '(' << +value.r << ", " << +value.g << ", " << +value.b << ", " << +value.a << ')';
}

void PrintTo(const started_sound& value, std::ostream* out) {
    *out << value.name << " at " << value.pitch;
}

}  // namespace brackwind
