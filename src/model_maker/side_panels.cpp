// The block editor's right side: the selected block, the model as a whole, and its collision box.
#include <algorithm>
#include <limits>

#include "art/look/marks.h"
#include "core/storage/project_files.h"
#include "core/ui/picture.h"
#include "model_maker/editor_controls.h"
#include "model_maker/editor_exits.h"
#include "model_maker/editor_looks.h"
#include "model_maker/model_editing.h"
#include "platform/base/text.h"

namespace brackwind {
namespace {

// Ends at 64 + 347 = 411, which is where the model panel's divider is drawn.
constexpr rect block_panel{side_column.x, 64, side_column.w, 347};
constexpr float model_panel_top = block_panel.bottom();
constexpr float box_panel_top = 512;
constexpr float heading_left = 758;

// Describes a field once for blocks and for the collision box. `value` points to the member it
// shows, and `shape` says which of the two kinds of object that member belongs to.
template <class shape>
struct number_field {
    const char* name;
    rect area;
    const char* label;
    const char* prompt;
    double shape::*value;
    // Typed numbers below this are raised to it.
    double least;
};

// Columns are 69 apart: column 0 starts at x 754, column 1 at 823 and column 2 at 892.
constexpr rect field_at(int column, float top) {
    return rect::spanning(754, top, 816, top + 42).moved({69.0f * column, 0});
}

// `lowest()` is the most negative double. `min()` would be the smallest positive one, and would
// turn each negative position into almost zero.
constexpr double unbounded = std::numeric_limits<double>::lowest();

// Positions may be negative and have no lower limit, while sizes stop at the minimum that the size
// pad uses too. The fields keep references to these rows, so the table must have static lifetime.
constexpr number_field<block_shape> block_fields[] = {
    {"model_maker_block_x", field_at(0, 274), "Pos. X", "X position?", &block_shape::cx, unbounded},
    {"model_maker_block_y", field_at(1, 274), "Pos. Y", "Y position?", &block_shape::cy, unbounded},
    {"model_maker_block_z", field_at(2, 274), "Pos. Z", "Z position?", &block_shape::cz, unbounded},
    {"model_maker_block_width", field_at(0, 355), "Width", "Width?", &block_shape::cw, least_block_size},
    {"model_maker_block_length", field_at(1, 355), "Length", "Length?", &block_shape::cl, least_block_size},
    {"model_maker_block_height", field_at(2, 355), "Height", "Height?", &block_shape::ch, least_block_size},
};

constexpr number_field<model_shape> box_fields[] = {
    {"model_maker_box_width", field_at(0, 585), "Width", "Width?", &model_shape::cw, least_box_size},
    {"model_maker_box_length", field_at(1, 585), "Length", "Length?", &model_shape::cl, least_box_size},
    {"model_maker_box_height", field_at(2, 585), "Height", "Height?", &model_shape::ch, least_box_size},
};

// `shown` gives the shape whose value the field holds at the moment.
template <class shape>
button& add_number_field(stage& stage, const number_field<shape>& field,
                         const std::function<const shape&()>& shown,
                         const std::function<void(double)>& on_value) {
    // The value is fetched anew at each drawing, so the field follows the selection and the pads
    // without being told of a change.
    const auto look = [&field, shown](painter& paint, rect area, bool held) {
        draw_number_field(paint, area, field.label, shown().*field.value, held);
    };
    // Text that is not a number is dropped and the old value stays. Otherwise the number is raised
    // to the field's minimum first and then passed through `bounded_measure`: -3 stays -3 up to
    // that call in a position field, but becomes `least` in a size field.
    const auto take = [&field, on_value](const std::string& typed) {
        if (const auto number = parse_number(typed))
            on_value(bounded_measure(std::max(*number, field.least)));
    };
    // The question starts from the value at the moment of the tap. `take` is passed by copy and
    // carries its own copy of `on_value`, so it does not depend on this function's arguments still
    // being there.
    return stage.add<painted_button>(field.name, field.area, look, [&stage, &field, shown, take] {
        stage.ask_text(field.prompt, number_text(shown().*field.value), take);
    });
}

// The line is 2 thick and centred on `y`, so it covers one unit on either side of the border
// between two panels.
void draw_divider(painter& paint, float y) {
    paint.fill_rect({side_column.x, y - 1, side_column.w, 2}, theme::card);
}

void draw_block_heading(painter& paint, const model_maker& editor, const class_model& model) {
    draw_divider(paint, block_panel.y);
    if (const class_component* block = editor.selected_block()) {
        // Positions count from 0 and headings from 1: the first block in `components` is "BLOCK
        // 1". The selected block must be one of this model's components for the number to mean
        // anything.
        const int number = position_of(model.components, *block) + 1;
        return draw_heading(paint, "BLOCK " + std::to_string(number),
                            {heading_left, block_panel.y + 2, 190, 28}, block_accent);
    }
    draw_icon(paint, icon::cube_outline, block_panel.centre() - point{0, 32}, 56, theme::raised);
    draw_hint(paint, "No block selected.", block_panel.moved({0, 24}));
}

// Paints in layers: the tile, the mark for a missing texture, the wash for a held press, and last
// the caption band, which the wash therefore does not lighten.
void draw_block_tile(painter& paint, rect area, const texture& sheet, int tile, bool held) {
    const rect face{area.x, area.y, 140, 140};
    draw_framed_tile(paint, sheet, tile, face);
    if (!is_tile(tile)) draw_missing_texture(paint, face);
    if (held) paint.fill_rect(face, white.faded(0.2f));

    const rect band{face.x, face.bottom() - 26, face.w, 26};
    paint.fill_rect(band, theme::ink.faded(0.8f));
    paint.draw_label("Texture", band.inset(theme::gap, 0), theme::caption.sized(14));
    draw_icon(paint, icon::pencil, {band.right() - 16, band.centre().y}, 18, theme::grey);
}

// The actions and the tile's look dereference `selected_block()` without a test. They rely on
// being tied to the selection through `show_with_block`, and a new control here needs the same.
void add_block_actions(stage& stage, app_state& app, model_maker& editor) {
    const auto tile_look = [&editor, &sheet = app.project_store.texture_sprite](painter& paint, rect area,
                                                                                bool held) {
        draw_block_tile(paint, area, sheet, editor.selected_block()->ct, held);
    };
    // The picker is another screen. It writes the chosen tile to the block in `current_component`,
    // returns to the caller noted in the callback state, and has the block selected again shortly
    // after.
    editor.show_with_block(
        stage.add<painted_button>("model_maker_block_tile", rect::spanning(756, 94, 895, 234), tile_look,
                                  [&] { open_texture_picker(stage, app.picker_callback_state); }));
    editor.show_with_block(
        stage.add<button>("model_maker_duplicate_block", rect::spanning(899, 96, 956, 143),
                          button_look{.caption = "Copy", .symbol = icon::content_copy, .stacked = true},
                          [&] { editor.add_block(*editor.selected_block()); }));
    editor.show_with_block(stage.add<button>(
        "model_maker_delete_block", rect::spanning(899, 186, 956, 233),
        button_look{
            .caption = "Delete", .symbol = icon::delete_, .symbol_color = theme::red, .stacked = true},
        [&] { editor.delete_selected_block(); }));
}

// Box editing is left by selecting nothing, so no block is selected afterwards and the pads fall
// back to their hint.
void toggle_box_editing(model_maker& editor) {
    if (editor.editing_box()) return editor.select(nullptr);
    editor.start_box_editing();
}

}  // namespace

// Adds the heading first and then the controls that exist for a selected block. The heading is
// always there, since it also draws the note that nothing is selected.
void add_block_panel(stage& stage, app_state& app, model_maker& editor, const class_model& model) {
    stage.add<picture>(
        "model_maker_block_panel",
        [&editor, &model](painter& paint) { draw_block_heading(paint, editor, model); }, editor_depth::label);
    add_block_actions(stage, app, editor);
    for (const auto& field : block_fields) {
        // The shape is named because it cannot be deduced through a `std::function` parameter from
        // a lambda. The lambda's written return type matters as well: without it the block would
        // be returned by value, and the field would read from a temporary.
        editor.show_with_block(add_number_field<block_shape>(
            stage, field, [&]() -> const block_shape& { return *editor.selected_block(); },
            [&](double value) {
                // Goes through `change_block`, the same route as the pads, instead of writing to
                // the block behind the editor's back.
                editor.change_block([&](block_shape& block) { block.*field.value = value; });
            }));
    }
}

void add_model_panel(stage& stage, project_store& store, model_maker& editor, class_model& model) {
    const auto heading = [](painter& paint) {
        draw_divider(paint, model_panel_top);
        draw_heading(paint, "WHOLE", {heading_left, 423, 80, 18}, theme::blue);
        draw_heading(paint, "MODEL", {heading_left, 441, 80, 18}, theme::blue);
    };
    stage.add<picture>("model_maker_model_panel", heading, editor_depth::label);
    stage.add<button>("model_maker_duplicate_model", rect::spanning(844, 417, 892, 466),
                      button_look{.symbol = icon::content_copy},
                      [&] { duplicate_model_and_leave(stage, store, model); });
    stage.add<button>("model_maker_delete_model", rect::spanning(905, 417, 953, 466),
                      button_look{.symbol = icon::delete_, .symbol_color = theme::red},
                      [&] { ask_to_delete_model(stage, editor, store, model); });

    // Reads `rot` at each drawing, so the caption is right after each turn: a rotation of 90 reads
    // "Rotation 90°".
    const auto rotate_look = [&model](painter& paint, rect area, bool held) {
        draw_button(paint, area.inset(5, 1), {"Rotation " + number_text(model.rot) + "°", icon::rotate_right},
                    {held});
    };
    // The model is turned before the editor refreshes, so that the refresh works from the new
    // rotation. The move pad reads the same `rot` at its next tap.
    stage.add<painted_button>("model_maker_rotate", rect::spanning(750, 473, 960, 507), rotate_look, [&] {
        rotate_model(model);
        editor.refresh_model();
    });
}

void add_box_panel(stage& stage, model_maker& editor, class_model& model) {
    const auto heading = [](painter& paint) {
        draw_divider(paint, box_panel_top);
        draw_heading(paint, "COLLISION BOX", {heading_left, 518, 116, 34}, box_accent);
    };
    stage.add<picture>("model_maker_box_panel", heading, editor_depth::label);

    const auto automatic_look = [&model](painter& paint, rect area, bool held) {
        // The toggle is the inverse of the flag: "Auto" is lit while `cmod` is false.
        draw_toggle(paint, area, "Auto", box_accent, {held, !model.cmod});
    };
    const auto editing_look = [&editor](painter& paint, rect area, bool held) {
        draw_toggle(paint, area, "Edit", box_accent, {held, editor.editing_box()});
    };
    // Only the flag changes at this point; the three sizes keep their values. The size pad becomes
    // idle or active through the same flag.
    stage.add<painted_button>("model_maker_auto_box", rect::spanning(875, 518, 910, 551), automatic_look,
                              [&] { model.cmod = !model.cmod; });
    stage.add<painted_button>("model_maker_edit_box", rect::spanning(914, 518, 956, 551), editing_look,
                              [&] { toggle_box_editing(editor); });

    // These fields are not tied to the selection as the block's are, so a box size can be typed at
    // any time.
    for (const auto& field : box_fields) {
        add_number_field<model_shape>(
            stage, field, [&]() -> const model_shape& { return model; },
            [&](double value) {
                model.*field.value = value;
                // Typing a size also switches to box editing, so that the size pad then acts on
                // the box that was just changed.
                editor.start_box_editing();
            });
    }
}

}  // namespace brackwind
