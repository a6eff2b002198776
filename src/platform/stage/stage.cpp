/*
 * Drives one screen at a time: `run_frame` takes input, lets timers and handlers run, and only
 * then deletes removed objects and swaps screens. Handlers may thus add or remove objects in the
 * middle of a pass, since removal merely marks them until `destroy_removed`. Each finger is
 * assigned to the screen or to an open dialog before the pointer handlers see it. Timers and
 * questions carry a lifetime that silences them once their screen or owner is gone.
 */
#include "platform/stage/stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/text.h"
#include "platform/graphics/painter.h"

namespace brackwind {
namespace {

// A slot in the list is null while the constructor of its object still runs, as `add` takes the
// place first.
bool takes_part(const screen_object* object) {
    return object && object->active && !object->removed();
}

}  // namespace

stage::stage(brackwind::device& device, screen_builder builder, std::unique_ptr<dialog_view> dialogs)
    : device_(device), builder_(std::move(builder)), dialog_view_(std::move(dialogs)) {}

stage::~stage() {
    for (screen_object* object : all()) object->remove();
    destroy_removed();
}

void stage::start(room first) {
    enter(first);
    change_screen();
}

void stage::run_frame() {
    was_paused_ = std::exchange(device_.pause_pending, false);
    device_.audio.next_frame();
    // Noted before input and answers are handled, so that a timer started by an answer does not
    // lose a frame at once.
    const timer_id newest_timer = last_timer_;
    take_input();
    device_.dialogs.deliver();
    // An answer that leaves the screen may have deleted what its controls work on.
    if (next_room_) clear_input();
    device_.http.poll();
    run_timers(newest_timer);
    if (input_.key_pressed(key::back)) tell_active(&screen_object::on_back_key);
    run_pointer_handlers();
    tell_active(&screen_object::step);
    tell_active(&screen_object::end_step);
    destroy_removed();
    change_screen();
    device_.dialogs.withdraw_orphans();
}

void stage::draw(painter& paint) const {
    paint.clear(background_);
    {
        const auto screen_space = paint.in_space(space_);
        auto shown = in_drawing_order();
        std::erase_if(shown, [](const screen_object* object) { return !object->visible; });
        for (const screen_object* object : shown) object->draw(paint);
        for (const screen_object* object : shown) object->draw_overlay(paint);
    }
    if (const dialog* open = device_.dialogs.current(); open && dialog_view_)
        dialog_view_->draw(paint, *open);
}

// A second call does nothing. Every object hears of the screen's end before the first hears of the
// app's.
void stage::shut_down() {
    if (screen_life_.ended()) return;
    for (screen_object* object : all()) object->on_screen_end();
    for (screen_object* object : all()) object->on_app_end();
    screen_life_.end();
    status_ = status::ended;
}

// Handlers may add objects, which get their first turn at the next event.
void stage::tell_active(handler event) {
    for (std::size_t i = 0, count = objects_.size(); i < count; ++i) {
        // Asked just before each call, so an object that an earlier handler removed or deactivated
        // is passed over. The index stays good when an added object makes the vector reallocate.
        if (takes_part(objects_[i].get())) (*objects_[i].*event)();
    }
}

std::vector<screen_object*> stage::in_drawing_order() const {
    std::vector<screen_object*> ordered;
    for (const auto& object : objects_) {
        if (takes_part(object.get())) ordered.push_back(object.get());
    }
    // Depths 0, 10, 0 in order of creation become 10, 0, 0, with the older 0 before the younger.
    std::ranges::stable_sort(ordered, std::greater<>(), &screen_object::depth);
    return ordered;
}

void stage::deactivate_all_but(const screen_object& kept) {
    for (screen_object* object : all()) {
        if (object != &kept && !object->persistent) object->active = false;
    }
}

void stage::activate_all() {
    for (screen_object* object : all()) object->active = true;
}

// A screen that passes on at once is left within the same frame, so it is never drawn.
void stage::change_screen() {
    while (next_room_ && status_ == status::running) {
        end_screen();
        // Emptied before the builder runs, so that an `enter` within the builder asks for another
        // round instead of being lost.
        room_ = *std::exchange(next_room_, std::nullopt);
        builder_(*this, room_);
    }
}

void stage::end_screen() {
    for (screen_object* object : all()) object->on_screen_end();
    for (screen_object* object : all()) {
        if (!object->persistent) object->remove();
    }
    // Must precede `destroy_removed`, which drops the timers bound to the old screen's life.
    // Timers of persistent objects go on.
    screen_life_ = life();
    destroy_removed();
    key_areas_.clear();
    space_ = design_space;
    clear_input();
}

// The youngest goes first, since it may refer to older ones.
void stage::destroy_removed() {
    std::erase_if(timers_, [](const timer& each) { return !each.then || each.lasts.expired(); });
    for (std::size_t i = objects_.size(); i-- > 0;) {
        // Slots are only emptied here and erased together afterwards, which keeps the order of the
        // rest.
        if (objects_[i] && objects_[i]->removed()) objects_[i].reset();
    }
    std::erase(objects_, nullptr);
}

timer_id stage::start_timer(int frames, action then, screen_object* owner) {
    // Ids only grow and timers are appended, so the list is sorted by id; `run_timers` relies on
    // that to stop at the first newer one.
    ++last_timer_;
    if (frames > 0)
        timers_.push_back(
            {last_timer_, frames, std::move(then), owner ? owner->lifetime() : screen_lifetime(), owner});
    return last_timer_;
}

void stage::stop_timer(timer_id id) {
    for (timer& each : timers_) {
        // The entry itself stays until `destroy_removed`, so a timer's action may stop any timer
        // while `run_timers` walks the list.
        if (each.id == id) each.then = nullptr;
    }
}

// Timers started within this frame begin to count in the next.
void stage::run_timers(timer_id newest) {
    for (std::size_t i = 0; i < timers_.size() && timers_[i].id <= newest; ++i) {
        timer& each = timers_[i];
        const bool counts = each.then && !each.lasts.expired() && (!each.owner || each.owner->active);
        // The action is moved out before it is called, because it may start a timer and so
        // reallocate the list; `each` must not be used after the call.
        if (counts && --each.frames_left == 0) std::exchange(each.then, nullptr)();
    }
}

// A press belongs to the screen or to the dialog on which it began, and the other never hears of it.
void stage::take_input() {
    const input_frame raw = device_.input.next_frame();
    const bool modal = device_.dialogs.current() != nullptr;
    input_ = modal ? input_frame() : raw;

    for (int number = 0; number < finger_count; ++number) {
        const finger& real = raw.fingers[number];
        finger_owner& owner = finger_owners_[number];
        // Decided at the press and kept until the release, so a dialog that closes under a held
        // finger does not pass that finger to the screen.
        if (real.pressed) owner = modal ? finger_owner::dialog : finger_owner::screen;

        finger& seen = input_.fingers[number];
        if (owner != finger_owner::screen) seen = {};
        // A dialog that opens under a finger ends the press for the screen.
        if (owner == finger_owner::screen && modal) seen.released = true;
        // The width sets the scale for both axes: in a space twice as wide as the design space, x
        // 10.7 becomes 21.4 and is floored to 21.
        const float scale = space_.w / design_space.w;
        seen.position = {std::floor(real.position.x * scale), std::floor(real.position.y * scale)};

        if (number == 0 && modal && dialog_view_)
            dialog_view_->step(device_.dialogs, owner == finger_owner::dialog ? real : finger());
        // Also frees a finger whose press a dialog cut short, so the screen hears of that release
        // once and not in every frame.
        if (real.released || seen.released) owner = finger_owner::nobody;
    }
    if (modal && raw.key_pressed(key::back)) device_.dialogs.refuse();
    hold_key_areas();
    modal_input_ = modal;
}

void stage::hold_key_areas() {
    for (const key_area& each : key_areas_) {
        for (const finger& touch : input_.fingers) {
            if (!touch.held || !each.area.contains(touch.position)) continue;
            input_.keys_held.set(each.code);
            // A finger that only drags across, as when it looks around, presses nothing.
            if (touch.pressed) input_.keys_pressed.set(each.code);
        }
    }
}

void stage::clear_input() {
    for (int number = 0; number < finger_count; ++number) {
        input_.fingers[number] = {input_.fingers[number].position};
        // Without an owner the finger stays blank for the screen until its next press. One that
        // belongs to a dialog is left with it.
        if (finger_owners_[number] == finger_owner::screen) finger_owners_[number] = finger_owner::nobody;
    }
    input_.keys_pressed.reset();
    pressed_ = {};
}

std::vector<screen_object*> stage::under_pointer() const {
    std::vector<screen_object*> touched;
    // The release made up when a dialog opens therefore reaches only the `on_release_anywhere`
    // handlers.
    if (modal_input_) return touched;
    const auto ordered = in_drawing_order();
    // From the top down. An object that does not cover lets the search go on, so it and the first
    // covering one beneath are both touched.
    for (auto object = ordered.rbegin(); object != ordered.rend(); ++object) {
        if (!(*object)->bounds.contains(pointer())) continue;
        touched.push_back(*object);
        if ((*object)->covers) break;
    }
    return touched;
}

void stage::run_pointer_handlers() {
    pressed_ = {};
    const auto tell = [&](bool finger::*happened, handler on_object, handler anywhere) {
        if (!(input_.pointer().*happened)) return;
        const auto touched = under_pointer();
        // Set before the hold handlers run, so that they can ask `is_pressed`. In the frame of the
        // release it stays empty.
        if (happened == &finger::held && !input_.pointer().released && !touched.empty())
            pressed_ = touched.front();
        for (screen_object* object : touched) {
            // The list was gathered before these calls, and a handler may have removed or
            // deactivated an object further down.
            if (takes_part(object)) (object->*on_object)();
        }
        // A handler may have cleared the input.
        if (input_.pointer().*happened) tell_active(anywhere);
    };
    tell(&finger::pressed, &screen_object::on_press, &screen_object::on_press_anywhere);
    tell(&finger::held, &screen_object::on_hold, &screen_object::on_hold_anywhere);
    tell(&finger::released, &screen_object::on_release, &screen_object::on_release_anywhere);
}

// The lifetime handed over is that of the screen which asks, and `end_screen` replaces it, so a
// late yes cannot act on objects that are gone.
int stage::ask(std::string question, action on_yes) {
    return device_.dialogs.open(dialog_kind::question, std::move(question), "", screen_lifetime(),
                                [on_yes = std::move(on_yes)](const auto& answer) {
                                    if (answer) on_yes();
                                });
}

int stage::ask_text(std::string prompt, std::string_view text,
                    std::function<void(const std::string&)> on_text) {
    return device_.dialogs.open(dialog_kind::text, std::move(prompt), text, screen_lifetime(),
                                [on_text = std::move(on_text)](const auto& answer) {
                                    // A confirmed text is handed on even when it is empty; only a
                                    // missing answer is dropped.
                                    if (answer) on_text(single_line(*answer));
                                });
}

int stage::ask_number(std::string prompt, double number, std::function<void(double)> on_number) {
    return device_.dialogs.open(dialog_kind::number, std::move(prompt), number_text(number),
                                screen_lifetime(), [on_number = std::move(on_number)](const auto& answer) {
                                    if (const auto typed = parse_number(answer.value_or("")))
                                        on_number(*typed);
                                });
}

int stage::show_message(std::string text) {
    // Has neither handler nor lifetime, so the end of a screen has no hold on it.
    return device_.dialogs.open(dialog_kind::message, std::move(text));
}

}  // namespace brackwind
