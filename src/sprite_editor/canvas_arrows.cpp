/*
 * Puts round arrow buttons over the canvas that move one selection edge, or the paste offset, by
 * one cell at each release. Two tables of layouts give each arrow its place, direction and, for
 * the selection, the edge it moves. The arrows write straight into the shared editing state, and
 * in `step` they check the chosen tool to see whether they still belong on the screen. Selection
 * arrows then remove themselves, while paste arrows stay on the stage and move out of sight.
 */
#include "sprite_editor/canvas_arrows.h"

#include "core/ui/button.h"
#include "sprite_editor/canvas/canvas_operations.h"

namespace brackwind {
namespace {

struct arrow_direction {
    icon symbol;
    cell_place step;
};

constexpr arrow_direction leftward{icon::arrow_left, {-1, 0}};
constexpr arrow_direction rightward{icon::arrow_right, {1, 0}};
constexpr arrow_direction upward{icon::arrow_up, {0, -1}};
constexpr arrow_direction downward{icon::arrow_down, {0, 1}};

struct arrow_layout {
    const char* name;
    point corner;
    arrow_direction direction;
    // Stays null in the paste table, whose arrows move the offset and never read it.
    int cell_area::*edge = nullptr;  // of the selection

    rect place() const { return {corner.x, corner.y, 100, 100}; }
};

constexpr arrow_layout selection_arrows[] = {
    {"sed_area_left_left", {100, 270}, leftward, &cell_area::left},
    {"sed_area_left_right", {100, 370}, rightward, &cell_area::left},
    {"sed_area_right_left", {540, 270}, leftward, &cell_area::right},
    {"sed_area_right_right", {540, 370}, rightward, &cell_area::right},
    {"sed_area_top_up", {370, 100}, upward, &cell_area::top},
    {"sed_area_top_down", {270, 100}, downward, &cell_area::top},
    {"sed_area_bottom_up", {370, 540}, upward, &cell_area::bottom},
    {"sed_area_bottom_down", {270, 540}, downward, &cell_area::bottom},
};

constexpr arrow_layout paste_arrows[] = {
    {"sed_paste_right", {540, 320}, rightward},
    {"sed_paste_left", {100, 320}, leftward},
    {"sed_paste_up", {320, 100}, upward},
    {"sed_paste_down", {320, 540}, downward},
};

// Round and a little clear, so that it hides as few cells as can be.
class canvas_arrow : public screen_object {
public:
    canvas_arrow(brackwind::stage& stage, const arrow_layout& layout, canvas_editing& editing)
        : screen_object(stage, layout.name, layout.place()), layout_(layout), editing_(editing) {}

    void draw(painter& paint) const override {
        // The circle is 60 across in bounds of 100 by 100, so the arrow takes touches well outside
        // what is drawn.
        constexpr float radius = 30;
        if (!paint.shows(bounds)) return;
        paint.fill_circle(bounds.centre(), radius, is_pressed() ? theme::amber : theme::ink.faded(0.75f));
        paint.stroke_circle(bounds.centre(), radius, 2, white.faded(0.8f));
        draw_icon(paint, layout_.direction.symbol, bounds.centre(), 32, is_pressed() ? theme::ink : white);
    }

protected:
    // Refers to an entry of the constant tables above, which last as long as the program.
    const arrow_layout& layout_;
    canvas_editing& editing_;
};

class area_mover : public canvas_arrow {
public:
    using canvas_arrow::canvas_arrow;

    void on_release() override {
        const cell_place step = layout_.direction.step;
        // One of the two parts is always 0, so the sum is the signed move along the edge's own
        // axis: -1 for left and up, 1 for right and down.
        move_selection_edge(editing_.state.sprite_editor_area, layout_.edge, step.x + step.y);
    }
    void step() override {
        if (!editing_.tools.selecting()) remove();
    }
};

class paste_mover : public canvas_arrow {
public:
    using canvas_arrow::canvas_arrow;

    void on_release() override {
        cell_place& offset = editing_.state.sprite_editor_area_paste;
        offset = offset + layout_.direction.step;
    }
    void step() override {
        // Set anew at each step, so the arrow comes back to its corner as soon as a paste is
        // chosen.
        bounds.x = editing_.tools.is(sprite_tool::edit_paste_selected) ? layout_.corner.x : -1000;
    }
};

}  // namespace

void add_selection_arrows(stage& stage, canvas_editing& editing) {
    // Only the movers of selection edges are cleared; paste arrows are another type and stay.
    for (area_mover* old : stage.all<area_mover>()) old->remove();
    for (const arrow_layout& layout : selection_arrows) stage.add<area_mover>(layout, editing);
}

void add_paste_arrows(stage& stage, canvas_editing& editing) {
    // Calling `step` at once puts a new arrow in its right place, or out of sight, before it is
    // first drawn.
    for (const arrow_layout& layout : paste_arrows) stage.add<paste_mover>(layout, editing).step();
}

}  // namespace brackwind
