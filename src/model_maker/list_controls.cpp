// What surrounds the rows of the block list.
#include "core/ui/depths.h"
#include "core/ui/picture.h"
#include "model_maker/editor_controls.h"
#include "model_maker/editor_looks.h"

namespace brackwind {
namespace {

constexpr rect list_header = rect::spanning(590, 0, 749, 41);
constexpr rect new_block_button = rect::spanning(590, 43, 750, 85);
// Reaches from the top of the column to the lower edge of the new block button, so that no row
// shows between or behind the two buttons.
constexpr rect list_head{list_column.x, list_column.y, list_column.w, new_block_button.bottom()};

// The word "Deselect" shows only while a block is selected, but the header can be pressed at any
// time. With no block selected a press still ends box editing, as select(nullptr) does.
void draw_list_header(painter& paint, rect area, bool held, bool can_deselect) {
    if (held) paint.fill_rect(area, theme::pressed(theme::card));
    paint.draw_label("BLOCKS", area.inset(12, 0), theme::caption);
    if (can_deselect)
        paint.draw_label("Deselect", area.inset(10, 0), theme::small.colored(theme::grey).right_aligned());
}

void draw_new_block_button(painter& paint, rect area, bool held) {
    // The face is narrower than the area that takes the press: 6 in from each side of the column,
    // so 148 of its 160.
    draw_button(paint, {area.x + 6, area.y, list_column.w - 12, area.h - 4},
                {.caption = "New block", .symbol = icon::plus, .text_size = 16}, {held});
}

}  // namespace

void add_list_controls(stage& stage, model_maker& editor, const class_model& model) {
    // Looks at the model at each painting, so the hint goes with the first block and returns after
    // the last without a refresh.
    const auto background = [&model](painter& paint) {
        paint.fill_rect(list_column, theme::card);
        if (model.components.empty()) draw_hint(paint, "No blocks yet.", list_column);
    };
    stage.add<picture>("model_maker_component_bg", background, editor_depth::panel).bounds = list_column;
    // The rows scroll away under this.
    stage.add<picture>(
        "model_maker_list_head", [](painter& paint) { paint.fill_rect(list_head, theme::card); },
        depth_of::header);

    const auto header_look = [&editor](painter& paint, rect area, bool held) {
        draw_list_header(paint, area, held, editor.selected_block() != nullptr);
    };
    // select brings only the preview up to date. The refresh after it also puts the list back to
    // its remembered scroll place.
    const auto deselect = [&editor] {
        editor.select(nullptr);
        editor.refresh_component_list();
    };
    stage.add<painted_button>("model_maker_list_header", list_header, header_look, deselect)
        .at_depth(depth_of::header_control);
    // The editor appends the block, selects it and rebuilds the list, so nothing more is needed
    // here.
    stage
        .add<painted_button>("model_maker_new_block", new_block_button, draw_new_block_button,
                             [&editor] { editor.add_block({.ct = 0}); })
        .at_depth(depth_of::header_control);
}

}  // namespace brackwind
