/*
 * Carries out random deeds on a running app. do_something draws a deed by weight, may first answer
 * an open dialog or press game keys, and then calls the deed through its member pointer. Most
 * deeds pass their time in wait, which runs the app one frame at a time, counts the frames in the
 * report, and keeps the folder browsers inside the device folder. Controls are picked by
 * place_on_control, which leans towards names that were used less, by counts that outlive one app.
 */
#include "fuzz/monkey_hands.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "fuzz/chance.h"
#include "fuzz/fuzz_target.h"

namespace brackwind {
namespace {

// Repeats are weights: 'W' is 3 of the 19 entries, and so drawn most.
constexpr int keys[] = {'W',
                        'W',
                        'W',
                        'A',
                        'S',
                        'D',
                        key::left,
                        key::right,
                        key::up,
                        key::down,
                        key::space,
                        key::space,
                        key::shift,
                        key::control,
                        key::keypad_0 + 1,
                        key::keypad_0 + 2,
                        key::keypad_0 + 3,
                        key::keypad_0 + 4,
                        key::keypad_0 + 5};

// Controls that lead away are used less, or the monkey would never get deep into anything.
int reluctance_for(std::string_view control) {
    // The ending is looked at first, so "delete_back" gives 2 and not 4.
    if (control.ends_with("_back") || control.ends_with("back_button")) return 2;
    return control.find("delete") != control.npos || control.find("restart") != control.npos ? 4 : 1;
}

}  // namespace

// The weights add up to 358, so about 61 deeds in 100 tap a control.
const monkey_hands::deed monkey_hands::deeds[] = {
    {"tap a control", 220, &monkey_hands::tap_control},
    {"tap anywhere", 40, &monkey_hands::tap_anywhere},
    {"hold", 8, &monkey_hands::hold},
    {"drag", 40, &monkey_hands::drag},
    {"use two fingers", 10, &monkey_hands::use_two_fingers},
    {"press keys", 12, &monkey_hands::press_keys},
    {"go back", 8, &monkey_hands::go_back},
    {"idle", 4, &monkey_hands::idle},
    {"pause", 4, &monkey_hands::pause},
    {"look", 12, &monkey_hands::look},
};

void monkey_hands::do_something() {
    int total = 0;
    for (const deed& each : deeds) total += each.weight;
    const deed* chosen = deeds;
    // A lot of 250 passes the first deed's 220, leaves 30, and stops at the second, whose weight
    // is 40. The highest lot, 358, stops at the last deed, so the pointer stays in the table.
    for (int lot = random_.between(1, total); lot > chosen->weight; ++chosen) lot -= chosen->weight;

    if (options_.on_deed) options_.on_deed(app_.screen() + ": " + chosen->name);
    // One time in four the deed is done with the dialog still open.
    if (app_.open_dialog() && !one_in(4, random_)) answer_dialog();
    if (app_.screen() == "room_gameplay" && one_in(2, random_)) press_keys();
    (this->*chosen->act)();
    app_.take_sounds();
    app_.take_links();
}

void monkey_hands::tap_control() {
    const point place = place_on_control();
    touch(place, place, 1);
}

void monkey_hands::tap_anywhere() {
    const point place = any_place();
    // With 0 frames the finger goes down and up before the app runs another frame.
    touch(place, place, random_.between(0, 2));
}

void monkey_hands::hold() {
    const point place = place_on_control();
    touch(place, place, random_.between(2, 70));
}

void monkey_hands::drag() {
    const point from = one_in(2, random_) ? place_on_control() : any_place();
    // A mouse can be dragged out of the window.
    const point to = one_in(8, random_) ? any_place() * 3 - point{960, 640} : any_place();
    touch(from, to, random_.between(1, 12));
}

void monkey_hands::use_two_fingers() {
    app_.down(place_on_control(), 1);
    wait(random_.between(0, 2));
    app_.move(any_place(), 1);
    drag();
    app_.up(1);
}

// Some keys stay down through whatever comes next.
void monkey_hands::press_keys() {
    for (const int code : keys) app_.keyup(code);
    for (int left = random_.between(0, 3); left > 0; --left)
        app_.keydown(one_in(16, random_) ? random_.between(0, key::count - 1) : any_of(keys, random_));
    wait(random_.between(1, 20));
}

// Now and then in the very frame of a tap.
void monkey_hands::go_back() {
    app_.keydown(key::back);
    app_.keyup(key::back);
    if (one_in(3, random_)) tap_control();
    wait(2);
}

void monkey_hands::idle() {
    wait(random_.between(1, 120));
}

void monkey_hands::pause() {
    app_.pause();
    if (one_in(4, random_)) look();
}

void monkey_hands::look() {
    if (app_.ended()) return;
    app_.shot();
    ++report_.drawn_frames;
}

// Needs an open dialog, as `current()` is used unchecked; do_something has looked.
void monkey_hands::answer_dialog() {
    dialog_queue& dialogs = app_.app().current_stage().device().dialogs;
    if (one_in(4, random_)) {
        dialogs.refuse();
    } else if (dialogs.current()->takes_text()) {
        dialogs.confirm_with(std::string(any_of(awkward_values, random_)));
    } else {
        dialogs.confirm();
    }
    wait(random_.between(0, 2));
}

point monkey_hands::any_place() {
    const rect space = app_.app().current_stage().space();
    return {space.w * static_cast<float>(random_.fraction()),
            space.h * static_cast<float>(random_.fraction())};
}

// Names are drawn, not objects, so that a grid of 256 tiles does not crowd out the button beside it. Of two
// names the less used one is taken.
point monkey_hands::place_on_control() {
    const rect space = app_.app().current_stage().space();
    std::map<std::string, std::vector<rect>> controls;
    for (const screen_object* object : app_.objects()) {
        if (object->bounds.overlaps(space)) controls[object->name].push_back(object->bounds);
    }
    if (controls.empty()) return any_place();

    // A name not yet met on this screen starts at 0, and the reference lets its count be raised in
    // place.
    const auto uses = [&](const std::string& name) -> int& { return used_[app_.screen() + name]; };
    const auto& one = any_of(controls, random_);
    const auto& other = any_of(controls, random_);
    const auto& [name, places] = uses(one.first) <= uses(other.first) ? one : other;
    // A "btn_delete" adds 4 for each choice and is then touched one time in four; the count rises
    // even when another place is taken instead.
    uses(name) += reluctance_for(name);
    if (!one_in(reluctance_for(name), random_)) return any_place();

    const rect area = any_of(places, random_);
    return area.corner() + point{area.w * static_cast<float>(random_.fraction()),
                                 area.h * static_cast<float>(random_.fraction())};
}

// Over 4 frames the finger goes 1/4, 1/2, 3/4 and then all of the way, so it is at `to` when
// lifted.
void monkey_hands::touch(point from, point to, int frames) {
    app_.down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        wait(1);
        if (to != from)
            app_.move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    app_.up();
    wait(random_.between(1, 3));
}

void monkey_hands::wait(int frames) {
    for (; frames > 0 && !app_.ended(); --frames) {
        keep_within_folder();
        ++report_.frames;
        ++report_.frames_by_screen[app_.screen()];
        app_.wait(1);
        // A short sleep gives the answer real time to arrive, instead of spending many frames on
        // the wait.
        if (app_.app().current_stage().device().http.busy())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// On the desktop a folder browser can climb to the root of the file system.
void monkey_hands::keep_within_folder() {
    const stage& shown = app_.app().current_stage();
    const std::string root = shown.device().system.storage_root();
    const std::string& browsed = app_.state().folder_browser_state.current_path;
    insist(browsed.empty() || browsed.starts_with(root), "the monkey stays in its folder");

    constexpr room browsers[] = {room::room_image_select, room::room_sed_open_texture,
                                 room::room_model_browser};
    // Only at the root itself would one step up lead out, so below it the buttons stay usable.
    // This is done anew before each frame, as a screen may have been built since.
    if (browsed != root || std::ranges::count(browsers, shown.current_room()) == 0) return;
    for (screen_object* object : shown.all()) {
        if (object->name.ends_with("_up")) object->active = false;
    }
}

}  // namespace brackwind
