/*
 * Runs the app frame by frame under a caller's control. Fingers, keys and dialog answers go into
 * device_, and wait is what moves the app on, so the compound steps here end by running frames.
 * Sounds and links that the app sends out gather in lists until they are taken. Nothing is drawn
 * unless a shot or draw_every_frame asks for it.
 */
#include "drive/driver.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/screens.h"
#include "core/ui/notices.h"
#include "platform/window/display.h"

namespace brackwind {
namespace {

// Accepts 0 to count - 1, so that a bad finger or key never reaches the input.
int checked(int number, int count, const std::string& what) {
    if (number < 0 || number >= count) throw driver_error("no such " + what + ": " + std::to_string(number));
    return number;
}

}  // namespace

driver::driver(const driver_options& options)
    : options_(options),
      device_(options.app.system(),
              options.seed ? random_generator(*options.seed) : random_generator::from_clock(),
              options.audio) {
    // Both hooks are set before the application is made, so that whatever it plays or opens while
    // starting is recorded too. They hold `this`, so the driver must stay where it is.
    device_.audio.on_play = [this](const sound& played, double pitch) {
        sounds_.push_back({played.name, pitch});
    };
    device_.system.browser = [this](const std::string& address) { links_.push_back(address); };
    app_ = std::make_unique<application>(device_, options.app.server);
}

driver::~driver() {
    // The members are destroyed after this body, so the app ends while its device is still whole.
    app_->end();
}

// A frame may end the app, hence the second check before drawing. A count of 0 or less runs
// nothing.
void driver::wait(int frames) {
    for (; frames > 0 && !ended(); --frames) {
        app_->run_frame();
        ++frame_;
        if (options_.draw_every_frame && !ended()) draw().finish();
    }
}

// One factor serves both axes. On a stage twice as wide as the design space, (200, 100) becomes
// (100, 50).
point driver::in_design_space(point place) const {
    return place * (design_space.w / app_->current_stage().space().w);
}

void driver::down(point place, int finger) {
    device_.input.finger_down(checked(finger, finger_count, "finger"), in_design_space(place));
}

void driver::move(point place, int finger) {
    device_.input.finger_move(checked(finger, finger_count, "finger"), in_design_space(place));
}

void driver::up(int finger) {
    device_.input.finger_up(checked(finger, finger_count, "finger"));
}

void driver::keydown(int code) {
    device_.input.key_down(checked(code, key::count, "key code"));
}

void driver::keyup(int code) {
    device_.input.key_up(checked(code, key::count, "key code"));
}

// The frame between press and release lets the app see the finger down.
void driver::tap(point place) {
    down(place);
    wait(1);
    up();
    wait(2);
}

// The number counts from 0 among the objects of that name, in the order that objects gives. The
// centre is copied out before any frame runs, as the object may not outlast the tap.
void driver::tap(std::string_view name, int number) {
    const auto named = objects(name);
    const std::string wanted = std::string(name).append(" ").append(std::to_string(number));
    if (number < 0 || number >= static_cast<int>(named.size()))
        throw driver_error("no object " + wanted + " on " + screen());
    const point centre = named[number]->bounds.centre();
    if (!app_->current_stage().space().contains(centre)) throw driver_error(wanted + " is off the screen");
    tap(centre);
}

void driver::back() {
    keydown(key::back);
    wait(1);
    keyup(key::back);
    wait(2);
}

const dialog& driver::require_dialog() const {
    if (!open_dialog()) throw driver_error("no dialog is open");
    return *open_dialog();
}

// Text dialogs are for answer and the others for yes, so a script that meets the wrong kind fails
// at once; no serves both.
void driver::answer(const std::string& text) {
    if (!require_dialog().takes_text()) throw driver_error("the open dialog takes no text");
    device_.dialogs.confirm_with(text);
    wait(2);
}

void driver::yes() {
    if (require_dialog().takes_text()) throw driver_error("the open dialog is no question");
    device_.dialogs.confirm();
    wait(2);
}

void driver::no() {
    require_dialog();
    device_.dialogs.refuse();
    wait(2);
}

// Waits for 40 frames in a row without a request in flight, so that a request which the app makes
// a little after a reply is waited for as well. Activity before or after a frame sets the count
// back: after 39 quiet frames and a busy one, 40 more are needed. The 30 seconds cover the whole
// call.
void driver::settle() {
    using clock = std::chrono::steady_clock;
    constexpr auto frame_time = std::chrono::nanoseconds(std::chrono::seconds(1)) / frames_per_second;
    const auto deadline = clock::now() + std::chrono::seconds(30);
    for (int quiet_frames = 0; quiet_frames < 40 && !ended();) {
        const auto started = clock::now();
        if (started > deadline) throw driver_error("requests are still in flight after 30 seconds");
        const bool was_busy = device_.http.busy();
        wait(1);
        quiet_frames = was_busy || device_.http.busy() ? 0 : quiet_frames + 1;
        // Frames keep to real time only while a request is in flight, which gives the reply time
        // to come; quiet frames run at full speed.
        if (device_.http.busy()) std::this_thread::sleep_until(started + frame_time);
    }
}

// The display is made at the first draw, so a run without pictures needs none. Only draws that the
// display reports as done are counted.
display& driver::draw() {
    if (!display_)
        display_ = std::make_unique<display>(device_, display_kind::offscreen, options_.window_width,
                                             options_.window_height);
    if (display_->draw([&](painter& paint) { app_->draw(paint); })) ++frames_drawn_;
    return *display_;
}

image driver::shot() {
    if (ended()) throw driver_error("the app has ended");
    return draw().read_pixels();
}

image driver::whole_shot() {
    if (ended()) throw driver_error("the app has ended");
    // Before the first draw there is no display to invalidate; draw then makes one.
    if (display_) display_->invalidate();
    return draw().read_pixels();
}

std::string driver::screen() const {
    return std::string(screen_of(app_->current_stage().current_room()).name);
}

// An empty name matches every object. Inactive objects and those with empty bounds are left out,
// and once the app has ended the list is empty. The pointers own nothing, so look objects up again
// after running frames.
std::vector<const screen_object*> driver::objects(std::string_view name) const {
    std::vector<const screen_object*> found;
    for (const screen_object* object : app_->current_stage().all()) {
        if (!ended() && object->active && !object->bounds.empty() && (name.empty() || object->name == name))
            found.push_back(object);
    }
    return found;
}

std::vector<std::string> driver::toasts() const {
    std::vector<std::string> texts;
    for (const toast* each : app_->current_stage().all<toast>()) texts.push_back(each->text);
    return texts;
}

// Leaves the list empty, so each sound is handed out once and a call whose result is dropped
// discards the earlier ones.
std::vector<started_sound> driver::take_sounds() {
    return std::exchange(sounds_, {});
}

std::vector<std::string> driver::take_links() {
    return std::exchange(links_, {});
}

}  // namespace brackwind
