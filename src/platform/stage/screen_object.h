// Anything that lives on a screen: it is stepped, drawn and told of touches by the stage.
#pragma once

#include <functional>
#include <string>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"

namespace brackwind {

class painter;
class stage;

using action = std::function<void()>;
using timer_id = int;

class screen_object : public mortal {
public:
    screen_object(brackwind::stage& stage, std::string name, rect bounds = {}, int depth = 0)
        : name(std::move(name)), bounds(bounds), depth(depth), stage_(stage) {}
    virtual ~screen_object() = default;

    std::string name;
    // Where it can be touched, in the screen's space. Empty for an object that cannot be.
    rect bounds;
    // A lower depth is drawn later, over the others, and is touched first. Among equals the younger is on
    // top.
    int depth;
    bool visible = true;
    // An object that is not active gets no touches, steps or drawing, and its timers stand still.
    bool active = true;
    // Whether a touch on it is kept from what lies beneath.
    bool covers = true;
    // Whether it stays when the screen changes.
    bool persistent = false;

    // It is gone at once for all but the handler that is running, and destroyed when the frame ends.
    void remove() { end_life(); }
    bool removed() const { return life_ended(); }

    // Runs `then` at the start of the frame that lies `frames` ahead; never for 0, and never once this is
    // removed.
    timer_id after(int frames, action then);
    // Whether the pointer is held on it and on nothing above it.
    bool is_pressed() const;

    // The pointer, on this object. A release counts wherever its press began.
    virtual void on_press() {}
    virtual void on_hold() {}
    virtual void on_release() {}
    // The pointer, anywhere. Each of these runs after the handler of the object under the pointer.
    virtual void on_press_anywhere() {}
    virtual void on_hold_anywhere() {}
    virtual void on_release_anywhere() {}
    virtual void on_back_key() {}

    virtual void step() {}
    virtual void end_step() {}
    virtual void draw(painter& /*paint*/) const {}
    // Drawn over the `draw` of every object.
    virtual void draw_overlay(painter& /*paint*/) const {}

    // Inactive objects are told of these too.
    virtual void on_screen_end() {}
    virtual void on_app_end() {}

protected:
    brackwind::stage& stage() const { return stage_; }
    // In the screen's space.
    point pointer() const;

private:
    brackwind::stage& stage_;
};

}  // namespace brackwind
