/*
 * A button shows or hides by moving: step puts it in its slot or just left of the screen, as its
 * test says at that moment. Drawing asks is_selected afresh, and a release asks the visibility
 * test again before it runs the tap. The symbol comes from the icon font or is drawn here from
 * simple shapes.
 */
#include "sprite_editor/tool_button.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace brackwind {
namespace {

constexpr float symbol_size = 32;

// The outline has 32 corners and measures 30 by 22, about the size of the rectangle symbol.
void draw_ellipse_symbol(painter& paint, point centre, color ink) {
    std::array<point, 32> outline;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / outline.size();
        outline[i] = centre + point{15 * std::cos(angle), 11 * std::sin(angle)};
    }
    paint.fill_polygon(outline, ink);
}

// A triangle and its fainter image on either side of an axis; `away` points from the axis to the image.
void draw_mirror_symbol(painter& paint, point centre, point away, color ink) {
    // Swapping the coordinates gives the axis only for a level or upright `away`: {1, 0} becomes
    // {0, 1}. A slanting one would need a sign changed too.
    const point along{away.y, away.x};
    paint.draw_line(centre - along * 15, centre + along * 15, 2, ink);
    for (const float side : {-1.0f, 1.0f}) {
        // The foot lies 4 from the axis and the tip 16, on either side.
        const point foot = centre + away * (4 * side);
        const point corners[] = {foot - along * 11, foot + along * 11,
                                 foot + along * 11 + away * (12 * side)};
        paint.fill_polygon(corners, side < 0 ? ink : ink.faded(0.5f));
    }
}

void draw_tool_symbol(painter& paint, tool_symbol symbol, point centre, color ink) {
    // The variant has two alternatives, so what is not an icon is a drawn symbol and the std::get
    // below finds it.
    if (const icon* from_font = std::get_if<icon>(&symbol))
        return draw_icon(paint, *from_font, centre, symbol_size, ink);
    switch (std::get<drawn_tool_symbol>(symbol)) {
    case drawn_tool_symbol::line:
        return paint.draw_line(centre + point{-11, 11}, centre + point{11, -11}, 4, ink);
    case drawn_tool_symbol::rectangle: return paint.fill_rect(rect::around(centre, 28, 22), ink);
    case drawn_tool_symbol::ellipse: return draw_ellipse_symbol(paint, centre, ink);
    case drawn_tool_symbol::mirror_left_right: return draw_mirror_symbol(paint, centre, {1, 0}, ink);
    case drawn_tool_symbol::mirror_top_bottom: return draw_mirror_symbol(paint, centre, {0, 1}, ink);
    }
}

}  // namespace

sed_tool_button::sed_tool_button(brackwind::stage& stage, std::string name, rect slot, tool_symbol symbol,
                                 std::string caption, action on_tap)
    : screen_object(stage, std::move(name), slot),
      caption(std::move(caption)),
      on_tap(std::move(on_tap)),
      slot_(slot),
      symbol_(symbol) {}

sed_tool_button& sed_tool_button::shown_when(std::function<bool()> test) {
    is_shown_ = std::move(test);
    // Moves the button at once, so that it does not stand in its slot until the next step.
    step();
    return *this;
}

// A press can slide off the picture and end where the hidden buttons wait.
void sed_tool_button::on_release() {
    if (shown()) on_tap();
}

void sed_tool_button::step() {
    // Only x changes, and slot_ keeps the place to return to. A slot 100 wide waits at -100, with
    // its right edge at 0.
    bounds.x = shown() ? slot_.x : -slot_.w;
}

void sed_tool_button::draw(painter& paint) const {
    if (!paint.shows(bounds)) return;
    const bool selected = is_selected && is_selected();
    const rect face{bounds.x + 4, bounds.y + theme::gap, bounds.w - theme::gap,
                    std::min(bounds.h - theme::gap, 84.0f)};
    draw_button(paint, face, {}, {is_pressed(), selected});

    const color ink = selected ? theme::ink : white;
    const point centre = face.centre();
    // The bin stays red even while the button is selected.
    draw_tool_symbol(paint, symbol_, centre - point{0, 11},
                     symbol_ == tool_symbol(icon::delete_) ? theme::red : ink);
    paint.draw_label(caption, rect::around(centre + point{0, 18}, face.w - 4, 20),
                     theme::caption.sized(14).colored(ink).centred());
}

}  // namespace brackwind
