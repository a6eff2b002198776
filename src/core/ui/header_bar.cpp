/*
 * Paints the title band and lines up its buttons from right to left. free_right_ is the state they
 * share: place() lowers it to the left edge of a new button, action() puts the next one before it,
 * and draw() ends the title there. Since back() has a fixed place and does not look at
 * free_right_, call it before action().
 */
#include "core/ui/header_bar.h"

#include <algorithm>
#include <cmath>

#include "core/ui/depths.h"

namespace brackwind {
namespace {

constexpr float title_left = 24;
constexpr float button_height = theme::header_height - 2 * theme::gap;

}  // namespace

header_bar::header_bar(brackwind::stage& stage, std::string title)
    : screen_object(stage, "header_bar", {0, 0, design_space.w, theme::header_height}, depth_of::header),
      title(std::move(title)) {}

// The type is written with its namespace because the method action() hides its name in this class.
button& header_bar::place(std::string name, rect area, button_look look, brackwind::action on_tap) {
    // The minimum keeps the edge at the leftmost button even if a later one is placed further
    // right.
    free_right_ = std::min(free_right_, area.x);
    return stage()
        .add<button>(std::move(name), area, std::move(look), std::move(on_tap))
        .at_depth(depth_of::header_control);
}

button& header_bar::back(std::string name, brackwind::action on_back) {
    button& added = place(std::move(name), {852, theme::gap, 100, button_height},
                          {.symbol = icon::arrow_left}, std::move(on_back));
    // Set apart, so that a finger on its way back does not land on delete.
    free_right_ = std::min(free_right_, added.bounds.x - theme::gap);
    return added.also_on_back_key();
}

button& header_bar::action(std::string name, button_look look, brackwind::action on_tap) {
    const float text = stage().device().fonts.text_width(look.caption, theme::strong.sized(18));
    // The width is rounded up to a whole number of gaps: were the gap 8, a caption of 70 with a
    // symbol would need 134 and get 136.
    const float width =
        look.caption.empty() ? 56 : std::ceil((text + (look.symbol ? 64 : 32)) / theme::gap) * theme::gap;
    return place(std::move(name), {free_right_ - theme::gap - width, theme::gap, width, button_height},
                 std::move(look), std::move(on_tap));
}

button& header_bar::action(std::string name, icon symbol, brackwind::action on_tap) {
    // The braces name fields of button_look, so this calls the overload above and not itself.
    return action(std::move(name),
                  {.symbol = symbol, .symbol_color = symbol == icon::delete_ ? theme::red : white},
                  std::move(on_tap));
}

void header_bar::draw(painter& paint) const {
    paint.fill_rect(bounds, theme::panel);
    // The room shrinks with every button further left: with free_right_ at 700 the title gets 676
    // less two gaps.
    paint.draw_label(title, {title_left, 0, free_right_ - title_left - 2 * theme::gap, bounds.h},
                     theme::title);
}

}  // namespace brackwind
