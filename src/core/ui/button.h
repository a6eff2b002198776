// The button, and its look for those who draw one themselves.
#pragma once

#include <optional>

#include "art/look/icons.h"
#include "art/look/theme.h"
#include "platform/stage/stage.h"

namespace brackwind {

enum class button_style {
    raised,   // on a header or panel
    quiet,    // on the background
    primary,  // the one main action of a screen
    field,    // a value that a tap edits: the caption at the left, the symbol at the right
    bare,     // no face until it is held
};

struct button_look {
    std::string caption;
    std::optional<icon> symbol;
    button_style style = button_style::raised;
    color symbol_color = white;
    bool stacked = false;  // the symbol over the caption
    float text_size = 0;   // 0 fits it to the button
};

struct button_state {
    bool held = false;
    bool selected = false;
    bool dimmed = false;
};

void draw_button(painter& paint, rect area, const button_look& look, button_state state = {});

// Unless told otherwise, it acts when a press is released on it.
class button : public screen_object {
public:
    button(brackwind::stage& stage, std::string name, rect bounds, button_look look, action on_tap);

    button& also_on_back_key();
    // Acts as soon as the press lands.
    button& acting_on_press();
    // Acts in every frame in which it is held.
    button& acting_while_held();
    button& at_depth(int new_depth);
    button& selected_when(std::function<bool()> test);
    // Only its look: what a tap does meanwhile is up to its action.
    button& dimmed_when(std::function<bool()> test);
    button& caption_from(std::function<std::string()> source);

    void on_press() override;
    void on_hold() override;
    void on_release() override;
    void on_back_key() override;
    void draw(painter& paint) const override;

    button_look look;

private:
    enum class moment { press, hold, release };

    void act_at(moment now);

    action on_tap_;
    moment acts_at_ = moment::release;
    bool obeys_back_key_ = false;
    std::function<bool()> is_selected_;
    std::function<bool()> is_dimmed_;
    std::function<std::string()> caption_source_;
};

// A button with a look of its own.
class painted_button : public button {
public:
    using painting = std::function<void(painter&, rect area, bool held)>;

    painted_button(brackwind::stage& stage, std::string name, rect bounds, painting look, action on_tap)
        : button(stage, std::move(name), bounds, {}, std::move(on_tap)), painting_(std::move(look)) {}

    void draw(painter& paint) const override { draw_in(paint, bounds); }

protected:
    void draw_in(painter& paint, rect area) const { painting_(paint, area, is_pressed()); }

private:
    painting painting_;
};

}  // namespace brackwind
