/*
 * Shows a window onto the level and turns touches into selecting, carrying and placing. A press or
 * hold is converted from screen to editor pixels by adding view_, then passed to the plan, which
 * does the work on the instances. on_hold keeps the aim up to date, step carries the held
 * instances to it, and a release clears it for the next press. The same draw_view serves the main
 * window and the magnifier, and leaving the screen saves the level.
 */
#include "level_editor/level_editor.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "art/look/theme.h"
#include "core/storage/project_savers.h"
#include "core/ui/depths.h"
#include "core/ui/notices.h"
#include "platform/graphics/painter.h"

namespace brackwind {
namespace {

constexpr float snap_step = level_editor_state::led_grid_size;
// The side of a floor, and one step of the view.
constexpr float cell_size = 64;
// The view takes no further step from these on.
constexpr point scroll_limit{2 * design_space.w + 150, 2 * design_space.h};

constexpr rect magnifier_left{0, 0, 300, 300};
constexpr rect magnifier_right = magnifier_left.moved({660, 0});
constexpr float magnifier_frame = 5;
// Above this area's lower edge, a finger to either side of it sends the magnifier to the other.
constexpr rect magnifier_truce = rect::spanning(400, 0, 560, 399);

// The level shows through them faintly: it cannot be touched there.
constexpr rect margins[] = {
    {0, edit_area.y, edit_area.x, edit_area.h},
    {edit_area.right(), edit_area.y, plan_window.right() - edit_area.right(), edit_area.h},
    {0, edit_area.bottom(), plan_window.w, plan_window.bottom() - edit_area.bottom()},
};

// Starts at the first multiple of the pitch inside the area, so the lines stay fixed to the level
// while the view moves. An area from 70 with a pitch of 64 gets its first line at 128.
void draw_grid_lines(painter& paint, rect area, float pitch, color ink) {
    for (float line = std::ceil(area.x / pitch); line * pitch < area.right(); ++line)
        paint.fill_rect({line * pitch, area.y, 1, area.h}, ink);
    for (float line = std::ceil(area.y / pitch); line * pitch < area.bottom(); ++line)
        paint.fill_rect({area.x, line * pitch, area.w, 1}, ink);
}

// The grid overlay, drawn while the grid is switched on.
void level_editor_show_grid(painter& paint, rect area) {
    draw_grid_lines(paint, area, snap_step, theme::ink.mixed(theme::card, 0.5f));
    draw_grid_lines(paint, area, cell_size, theme::ink.mixed(theme::raised, 0.5f));
}

}  // namespace

level_editor::level_editor(brackwind::stage& stage, app_state& app, class_level& level)
    : screen_object(stage, "level_editor", edit_area, depth_of::backdrop),
      plan(level, app),
      app_(app),
      view_{app.level_editor_state.led_view_x, app.level_editor_state.led_view_y},
      magnifier_(magnifier_right) {
    app.level_editor_state.led_static = false;
}

// Looks at the view before the step, so the last step may end beyond the limit, by less than one
// cell.
bool level_editor::can_scroll(point way) const {
    if (way.x != 0) return way.x < 0 ? view_.x > 0 : view_.x < scroll_limit.x;
    return way.y < 0 ? view_.y > 0 : view_.y < scroll_limit.y;
}

void level_editor::scroll(point way) {
    if (can_scroll(way)) view_ = view_ + way * cell_size;
}

// A level takes one player, so a second is refused while other types may repeat.
bool level_editor::can_place() const {
    const auto& object = app_.editor_selection.current_object;
    return object && !(object->kind == object_class::class_fps_player && plan.led_player_placed());
}

// Rounds down to the grid corner at the upper left. If the step were 16, 37 would become 32.
point level_editor::aim_at(point place) const {
    if (!app_.level_editor_state.led_snap_to_grid) return place;
    return point{std::floor(place.x / snap_step), std::floor(place.y / snap_step)} * snap_step;
}

// Toggles the topmost instance and leaves the others as they are, so taps add up to a selection.
// The place tool acts in on_hold instead.
void level_editor::on_press() {
    const level_editor_state& editor = app_.level_editor_state;
    if (editor.led_action == level_tool::place_object || editor.led_3d_mode) return;
    if (class_instance* const top = plan.get_led_top_instance(view_ + pointer()))
        top->selected = !top->selected;
}

void level_editor::on_hold() {
    const bool strictly_inside = edit_area.inset(1).contains(pointer());
    // Outside the edit area the last aim stays, so carried instances wait at the edge instead of
    // following the finger under the panels.
    if (strictly_inside) aim_ = aim_at(view_ + pointer());
    if (app_.level_editor_state.led_action != level_tool::place_object) return plan.hold(view_ + pointer());
    if (!strictly_inside || touched_ || !can_place()) return;
    // A hold repeats while the finger is down, and this limits it to one new instance for a press.
    // The aim is surely set here, as the finger is strictly inside.
    touched_ = true;
    plan.place(*aim_);
}

void level_editor::on_release_anywhere() {
    plan.release();
    aim_.reset();
    touched_ = false;
}

void level_editor::step() {
    plan.advance();
    if (!plan.is_carrying()) return;
    if (aim_) plan.carry_to(*aim_);
    move_magnifier_aside();
}

// Keeps the magnifier away from the finger: at x 300 it goes to the right, at 600 to the left.
// Between 400 and 560 it stays where it was, so it does not flicker from side to side. From y 399
// down the finger is below both places.
void level_editor::move_magnifier_aside() {
    const point finger = pointer();
    if (finger.y >= magnifier_truce.bottom() || magnifier_truce.contains(finger)) return;
    magnifier_ = finger.x < magnifier_truce.x ? magnifier_right : magnifier_left;
}

void level_editor::draw_view(painter& paint, rect port, point corner) const {
    const auto clipped = paint.clipped(port);
    // Shifts editor pixels to the screen. With the view at {64, 0}, the main window has the corner
    // {64, 50} and its port starts at {0, 50}, so all moves by {-64, 0} and editor pixel 114
    // appears at 50.
    const auto moved = paint.moved(port.corner() - corner);
    const rect reachable = edit_area.moved(view_);
    if (app_.level_editor_state.led_show_grid) {
        // Some hundred lines, which stay while the view does.
        const std::uint64_t inputs[] = {
            std::bit_cast<std::uint32_t>(reachable.x), std::bit_cast<std::uint32_t>(reachable.y),
            std::bit_cast<std::uint32_t>(reachable.w), std::bit_cast<std::uint32_t>(reachable.h)};
        // The key is the reachable area and not the port, so the window and the magnifier can
        // share one kept grid.
        paint.keep(grid_, inputs, [&] { level_editor_show_grid(paint, reachable); });
    }
    paint.stroke_rect(reachable, 1, theme::card);
    plan.draw(paint, {corner.x, corner.y, port.w, port.h});
}

void level_editor::draw(painter& paint) const {
    draw_view(paint, plan_window, view_ + plan_window.corner());
    for (const rect margin : margins) paint.fill_rect(margin, theme::ink.faded(0.7f));
}

void level_editor::draw_overlay(painter& paint) const {
    if (!plan.is_carrying()) return;
    paint.stroke_rect(magnifier_.inset(-magnifier_frame), magnifier_frame, white);
    paint.fill_rect(magnifier_, theme::ink);
    // Centres on the spot under the finger, not on the snapped aim.
    draw_view(paint, magnifier_, rect::around(view_ + pointer(), magnifier_.w, magnifier_.h).corner());
}

void level_editor::on_screen_end() {
    // Comes before the save, so that what it changes in the level is saved too.
    plan.settle();
    report(stage(), save_level_and_list_if_new(app_.project_store, plan.level()));
}

}  // namespace brackwind
