/*
 * Turns presses on the canvas into cells for the editing, moves the view and draws the result.
 * During a frame the hold and release handlers feed the editing, step() updates what flickers and
 * what blocks other touches, and end_step() renders the actual-size image again if the canvas has
 * changed. That image serves the mini preview, and the canvas itself while the view moves; at rest
 * the cells are drawn one by one.
 */
#include "sprite_editor/sprite_editor.h"

#include "art/look/icons.h"
#include "art/look/theme.h"
#include "core/ui/depths.h"
#include "sprite_editor/canvas/canvas_operations.h"
#include "sprite_editor/canvas_painting.h"

namespace brackwind {
namespace {

constexpr rect mini_preview_area{0, 400, 100, 100};
constexpr color zoom_backdrop = color::rgb(128, 128, 128);
constexpr int selection_refresh_frames = 5;

color random_selection_ink(random_generator& random) {
    return color::rgb(200, 200, random.between(100, 250)).faded(0.95f);
}

color random_paste_ink(random_generator& random) {
    const int grey = random.between(200, 250);
    return color::rgb(grey, grey, grey);
}

}  // namespace

// Members are initialized in the order of their declaration, so flicker_ has to stay ahead of
// selection_ink_, which draws from it here.
sprite_editor::sprite_editor(brackwind::stage& stage, app_state& app)
    : screen_object(stage, "sprite_editor", canvas_view::touch_area),
      editing(app.sprite_editor_state),
      settings_(app.app_settings),
      press_guard_(stage.add<screen_object>("sed_press_guard", rect(), depth_of::modal)),
      previous_pointer_(pointer()),
      selection_ink_(random_selection_ink(flicker_)) {
    validate_canvas();
    render_mini();
}

void sprite_editor::validate_canvas() {
    sprite_editor_surface_trans_ = stage().device().graphics.make_surface(paint_transparency_pattern());
}

void sprite_editor::render_mini() {
    sprite_editor_preview_actual_ =
        stage().device().graphics.make_surface(image_from_canvas(editing.canvas()));
    // Remembers which state of the canvas the image shows, so that end_step() can tell when it is
    // out of date.
    rendered_revision_ = editing.revision();
}

void sprite_editor::read_draw_button() {
    editing.mouse_button_emulation = stage().input().key_held(key::shift);
}

// The draw button is read before the area is checked and before the editing hears of the hold, so
// the editing works with its present state. A finger outside the touch area passes on no cell and
// does not move the view.
void sprite_editor::on_hold_anywhere() {
    read_draw_button();
    if (!canvas_view::touch_area.contains(pointer())) return;
    editing.hold(view.cell_at(pointer()));
    // Measured from where the pointer was at the end of the last step: from (300, 200) to (304,
    // 198) is a movement of (4, -2).
    const point movement = pointer() - previous_pointer_;
    if (editing.at_work(sprite_tool::magnify_main)) view.zoom(movement);
    if (editing.at_work(sprite_tool::shift_main)) view.scroll(movement);
}

// Has no check of the area, so a press that began on the canvas is released even if it ends
// elsewhere.
void sprite_editor::on_release_anywhere() {
    read_draw_button();
    editing.release();
}

void sprite_editor::step() {
    // An empty rectangle takes the guard out of the way again.
    press_guard_.bounds = editing.held() && editing.tools.acts_on_touch() ? design_space : rect();
    const bool select_tool = editing.tools.is(sprite_tool::edit_select_area);
    // Only the select tool can switch the border on. After a change of tool it stays while
    // selecting() holds, and once gone it does not return by itself.
    shows_selection_ = select_tool || (shows_selection_ && editing.tools.selecting());
    // Counts 1, 2, 3, 4, 0, so the selection gets a new ink on every fifth step, while the paste
    // ink changes on each.
    refresh_ = (refresh_ + 1) % selection_refresh_frames;
    if (refresh_ == 0 && select_tool) selection_ink_ = random_selection_ink(flicker_);
    paste_ink_ = random_paste_ink(flicker_);
}

void sprite_editor::end_step() {
    // Must come after the hold handler has used the old position, or every movement would be zero.
    previous_pointer_ = pointer();
    if (rendered_revision_ != editing.revision()) render_mini();
}

void sprite_editor::draw(painter& paint) const {
    draw_mini_preview(paint);

    // The clip lasts until the function returns and so holds for everything below; the mini
    // preview has to be drawn before it.
    const auto clip = paint.clipped(canvas_view::area);
    draw_canvas(paint);
    if (editing.held()) draw_pending_cells(paint, view, editing);
    if (shows_selection_)
        draw_selection_border(paint, view, editing.state.sprite_editor_area, selection_ink_);
    if (editing.tools.is(sprite_tool::edit_paste_selected))
        draw_paste_preview(paint, view, editing.state, paste_ink_);
    if (settings_.sprite_editor_show_grid && !editing.at_work(sprite_tool::magnify_main))
        draw_canvas_grid(paint, view);
    draw_gesture_hint(paint);
}

// While the view moves, the image fills the area to its edges; at rest only whole cells show.
void sprite_editor::draw_canvas(painter& paint) const {
    const bool zooming = editing.at_work(sprite_tool::magnify_main);
    const bool moving = zooming || editing.at_work(sprite_tool::shift_main);
    const rect whole = view.place_of(whole_canvas);
    const auto clip = paint.clipped(moving ? canvas_view::area : view.place_of(view.visible_cells()));

    // A plain backdrop replaces the transparency pattern during a zoom.
    if (zooming)
        paint.fill_rect({canvas_view::area.x, canvas_view::area.y, whole.w, whole.h}, zoom_backdrop);
    else
        paint.draw_image(sprite_editor_surface_trans_.picture(), whole);

    // A moving view scales the one finished image, which also fills the cells that are cut by the
    // edge.
    if (moving)
        paint.draw_image(sprite_editor_preview_actual_.picture(), whole);
    else
        draw_canvas_cells(paint, view, editing.canvas());
}

// Asks for the chosen tool, where draw_canvas asks whether it is at work.
void sprite_editor::draw_gesture_hint(painter& paint) const {
    const bool zooms = editing.tools.is(sprite_tool::magnify_main);
    if (!zooms && !editing.tools.is(sprite_tool::shift_main)) return;
    const point centre = design_space.centre();
    paint.fill_circle(centre, 48, theme::ink.faded(0.6f));
    draw_icon(paint, zooms ? icon::magnify_plus : icon::cursor_move, centre, 56, white.faded(0.9f));
}

void sprite_editor::draw_mini_preview(painter& paint) const {
    paint.fill_rect(mini_preview_area, black);
    paint.draw_image(sprite_editor_preview_actual_.picture(), mini_preview_area);
}

}  // namespace brackwind
