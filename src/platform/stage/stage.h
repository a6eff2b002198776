// The current screen and its objects, run frame by frame.
//
// A frame goes: answers of dialogs and requests, timers, the back key, the pointer (press, hold, release),
// every `step`, every `end_step`, and last the change of screen if one was asked for. Objects take their
// turns in the order of their creation. Drawing is apart from all that and changes nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/stage/screen_object.h"
#include "platform/system/device.h"

namespace brackwind {

// The app names its screens; the stage only carries the value.
enum class room;

// Shows the open dialog and takes the pointer while it does. Both work in the design space.
class dialog_view {
public:
    virtual ~dialog_view() = default;
    virtual void step(dialog_queue& dialogs, const finger& pointer) = 0;
    virtual void draw(painter& paint, const dialog& shown) const = 0;
};

class stage {
public:
    enum class status { running, restarting, ended };
    // Fills the empty stage with the objects of a screen.
    using screen_builder = std::function<void(stage&, room)>;

    stage(brackwind::device& device, screen_builder builder, std::unique_ptr<dialog_view> dialogs);
    ~stage();

    // Running: for whoever owns the stage.

    void start(room first);
    void run_frame();
    void draw(painter& paint) const;
    // Ends the screen and then the app, through their handlers.
    void shut_down();
    status current_status() const { return status_; }

    // Screens. A change takes place when the frame ends, and a press that is under way does not follow it.

    void enter(room next) { next_room_ = next; }
    void restart_screen() { enter(room_); }
    void restart_app() { status_ = status::restarting; }
    void end_app() { status_ = status::ended; }
    room current_room() const { return room_; }
    // The screen that will follow, once one has been asked for.
    std::optional<room> next_room() const { return next_room_; }
    lifetime screen_lifetime() const { return screen_life_.lifetime(); }

    // Each screen starts in the design space.
    void set_space(rect space) { space_ = space; }
    rect space() const { return space_; }
    void set_background(color fill) { background_ = fill; }

    // Objects.

    // The object's constructor gets the stage, and then `arguments`.
    template <class object_type, class... argument_types>
    object_type& add(argument_types&&... arguments) {
        // The place is taken first, so that an object comes before those that its constructor adds.
        const std::size_t place = objects_.size();
        objects_.emplace_back();
        auto made = std::make_unique<object_type>(*this, std::forward<argument_types>(arguments)...);
        object_type& added = *made;
        objects_[place] = std::move(made);
        return added;
    }

    // Every object of a kind, active or not, in the order of creation.
    template <class object_type = screen_object>
    std::vector<object_type*> all() const {
        std::vector<object_type*> found;
        for (const auto& object : objects_) {
            auto* const of_kind = dynamic_cast<object_type*>(object.get());
            if (of_kind && !object->removed()) found.push_back(of_kind);
        }
        return found;
    }
    template <class object_type>
    object_type* first() const {
        const auto found = all<object_type>();
        return found.empty() ? nullptr : found.front();
    }

    // Objects that outlive the screen, such as notices, are left as they are.
    void deactivate_all_but(const screen_object& kept);
    void activate_all();

    // Timers. One without an owner lives as long as the screen.

    timer_id start_timer(int frames, action then, screen_object* owner = nullptr);
    timer_id after(int frames, action then) { return start_timer(frames, std::move(then)); }
    void stop_timer(timer_id id);

    // Input of this frame, in whole units of the screen's space. While a dialog is open there is none.

    const input_frame& input() const { return input_; }
    point pointer() const { return input_.pointer().position; }
    // Bounds included.
    bool mouse_in(float x1, float y1, float x2, float y2) const {
        return rect::spanning(x1, y1, x2, y2).contains(pointer());
    }
    bool held_in(rect area) const { return input_.pointer().held && area.contains(pointer()); }
    const screen_object* pressed_object() const { return pressed_.get(); }
    // Forgets the presses that are under way: nothing more is heard of them, not even their release.
    void clear_input();
    // While a finger is on `area` the key counts as held. The area ends with the screen.
    void add_key_area(rect area, int code) { key_areas_.push_back({area, code}); }
    // Whether the app was paused since the frame before.
    bool was_paused() const { return was_paused_; }

    // Dialogs. A handler runs only on yes or OK, and only while the screen that asked lives. Texts arrive as
    // one line; a typed text that is no number is not handed on. "#" in a prompt breaks the line.

    int ask(std::string question, action on_yes);
    int ask_text(std::string prompt, std::string_view text, std::function<void(const std::string&)> on_text);
    int ask_number(std::string prompt, double number, std::function<void(double)> on_number);
    // Stays on show through a change of screen and a restart.
    int show_message(std::string text);

    brackwind::device& device() const { return device_; }

private:
    enum class finger_owner { nobody, screen, dialog };
    struct timer {
        timer_id id;
        int frames_left;
        action then;
        lifetime lasts;
        const screen_object* owner;
    };
    struct key_area {
        rect area;
        int code;
    };
    using handler = void (screen_object::*)();

    void take_input();
    void hold_key_areas();
    void run_timers(timer_id newest);
    void run_pointer_handlers();
    void tell_active(handler event);
    std::vector<screen_object*> in_drawing_order() const;
    std::vector<screen_object*> under_pointer() const;
    void change_screen();
    void end_screen();
    void destroy_removed();

    brackwind::device& device_;
    screen_builder builder_;
    std::unique_ptr<dialog_view> dialog_view_;
    status status_ = status::running;

    room room_{};
    std::optional<room> next_room_;
    life screen_life_;
    rect space_ = design_space;
    color background_ = black;
    std::vector<std::unique_ptr<screen_object>> objects_;

    std::vector<timer> timers_;
    timer_id last_timer_ = 0;

    input_frame input_;
    std::array<finger_owner, finger_count> finger_owners_{};
    std::vector<key_area> key_areas_;
    handle<screen_object> pressed_;
    bool modal_input_ = false;  // whether a dialog was open when this frame began
    bool was_paused_ = false;
};

}  // namespace brackwind
