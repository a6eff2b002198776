/*
 * Holds the block editor together. Every change of selection passes through set_selection, which
 * writes the shared app state, the blocks' own flags and the visibility of the conditional
 * controls in one go. The public methods then rebuild what the change touches: the preview through
 * refresh_model, the rows through refresh_component_list. build_model_maker adds the editor first
 * and hands it to the controls, which call back into it.
 */
#include "model_maker/model_maker.h"

#include "core/ui/list_looks.h"
#include "model_maker/editor_controls.h"
#include "model_maker/editor_looks.h"
#include "model_maker/model_preview.h"
#include "model_maker/model_screens.h"

namespace brackwind {
namespace {

constexpr int frames_before_first_build = 2;

constexpr rect block_list_area = rect::spanning(590, 86, 750, 640);
constexpr grid_layout block_rows{block_list_area.corner(), {0, 43}, 1, {list_column.w, 43}};
constexpr float least_block_row_top = 80;

// Reads the block at each painting, so a new tile or a changed selection shows in the row without
// rebuilding the list.
void draw_block_row(painter& paint, rect area, const class_component& block, int number, const texture& sheet,
                    bool held) {
    const rect face = area.inset(6, 2);
    paint.fill_round_rect(face, theme::corner,
                          theme::pressed(block.selected ? block_accent : theme::panel, held));
    paint.draw_tile(sheet, block.ct, rect::around({face.x + 22, face.centre().y}, tile_size, tile_size));
    paint.draw_label("Block " + std::to_string(number + 1), {face.x + 48, face.y, face.w - 52, face.h},
                     theme::caption.colored(block.selected ? theme::ink : white));
}

}  // namespace

model_maker::model_maker(brackwind::stage& stage, app_state& app, class_model& model)
    : screen_object(stage, "model_maker", design_space, editor_depth::screen),
      app_(app),
      model_(model),
      preview_(stage.add<model_preview>(app, model)),
      list_(stage.add<drag_list>(
          "model_maker_component_list", app.touch_state, 0,
          drag_list_options{.drag_area = block_list_area,
                            .window = {block_list_area.x, block_list_area.y, list_column.w,
                                       list_column.h - block_list_area.y}})) {
    // Clears whatever selection or box editing an earlier visit left in the app state. No
    // conditional parts exist yet; show_while tests each one as it is added.
    set_selection(nullptr, false);
    // Until this runs the list has no rows and the preview no blocks. By then build_model_maker
    // has added the controls as well.
    after(frames_before_first_build, [this] {
        refresh_component_list();
        refresh_model();
    });
}

void model_maker::set_selection(class_component* block, bool box) {
    for (const auto& any_model : app_.project_store.models) {
        // Goes through the blocks of all models, not just this one, so at most one block in the
        // project is flagged. Null matches none and clears them all.
        for (const auto& each : any_model->components) each->selected = each.get() == block;
    }
    app_.editor_selection.current_component = block;
    app_.model_maker_state.mm_edit_collbox = box;
    // Has to come last, since the tests read the selection and the box flag that were set just
    // above.
    for (const auto& [part, is_shown] : conditional_parts_) part.active = is_shown();
}

void model_maker::select(class_component* block) {
    set_selection(block, false);
    // The preview marks the selected block, so its mesh is out of date after each change of
    // selection.
    refresh_model();
}

void model_maker::start_box_editing() {
    set_selection(nullptr, true);
    refresh_component_list();
    refresh_model();
}

void model_maker::add_block(const block_shape& shape) {
    select(&app_.project_store.add_block(model_, shape));
    // Returns to the remembered scroll place, which need not be where the new row is.
    refresh_component_list();
}

void model_maker::delete_selected_block() {
    // Taking the block out also ends it, while its row still refers to it. The selection and the
    // rows must therefore be renewed before this method returns.
    if (!selected_block() || !take_out(model_.components, *selected_block())) return;
    // The refresh below scrolls to this value, so after a deletion the list starts from offset 0
    // again.
    app_.scroll_memory.components_last_scroll = 0;
    select(nullptr);
    refresh_component_list();
}

// `change` may alter the block but must not add or delete blocks, because the rows are not rebuilt
// here.
void model_maker::change_block(const std::function<void(block_shape&)>& change) {
    if (!selected_block()) return;
    change(*selected_block());
    refresh_model();
}

void model_maker::refresh_model() {
    preview_.rebuild();
}

void model_maker::refresh_component_list() {
    const int count = static_cast<int>(model_.components.size());
    list_.remove_entries();
    // The offset at which the last row ends at the foot of the list: 20 rows take 860, so it is
    // list_height less 860.
    list_.set_lowest_offset(list_height - block_rows.pitch.y * count);
    list_.scroll_to(app_.scroll_memory.components_last_scroll);
    for (int number = 0; number < count; ++number) {
        // Blocks are held by pointer, so this reference stays good when the vector grows, but not
        // once the block is deleted.
        class_component& block = *model_.components[number];
        const auto painting = [this, &block, number](painter& paint, rect area, bool held) {
            draw_block_row(paint, area, block, number, app_.project_store.texture_sprite, held);
        };
        // A press selects without a refresh, which would make the list jump to its remembered
        // place.
        list_.add_entry("model_component", block_rows.cell(number), least_block_row_top, painting,
                        [this, &block] { select(&block); });
    }
}

void model_maker::show_while(screen_object& part, std::function<bool()> test) {
    // Tested now and again at each set_selection. A test that depends on anything else would not
    // be asked when that changes.
    part.active = test();
    conditional_parts_.push_back({part, std::move(test)});
}

void model_maker::show_with_block(screen_object& part) {
    show_while(part, [this] { return selected_block() != nullptr; });
}

void model_maker::draw(painter& paint) const {
    // The block column and the preview are left out, as their own objects paint them.
    for (const rect region : {tool_bar_area, pad_tray, side_column}) paint.fill_rect(region, theme::panel);
}

void model_maker::on_screen_end() {
    // refresh_component_list scrolls here on the next visit; while the screen is open the value
    // does not follow the finger.
    app_.scroll_memory.components_last_scroll = list_.offset();
}

void build_model_maker(stage& stage, app_state& app) {
    class_model* const model = app.editor_selection.current_model.get();
    // Without a chosen model there is nothing to refer to, so no object is added and the manager
    // opens instead.
    if (!model) return stage.enter(room::room_model_manager);

    auto& editor = stage.add<model_maker>(app, *model);
    add_tool_bar(stage, app, *model);
    add_list_controls(stage, editor, *model);
    add_block_panel(stage, app, editor, *model);
    add_model_panel(stage, app.project_store, editor, *model);
    add_box_panel(stage, editor, *model);
    add_move_pad(stage, editor, *model, app.model_maker_state);
    add_size_pad(stage, editor, *model);
}

}  // namespace brackwind
