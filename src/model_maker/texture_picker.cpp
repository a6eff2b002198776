// The screen on which a block gets its tile.
#include "core/ui/header_bar.h"
#include "core/ui/tile_grid.h"
#include "model_maker/model_maker.h"
#include "model_maker/model_screens.h"

namespace brackwind {
namespace {

// The editor opens with nothing selected. This outlives the picker, and selects the block again once the
// editor stands.
class mm_reselector : public screen_object {
public:
    mm_reselector(brackwind::stage& stage, const handle<class_component>& block)
        : screen_object(stage, "mm_reselector") {
        persistent = true;
        after(4, [this, &stage, block] {
            if (auto* const editor = stage.first<model_maker>()) editor->select(block.get());
            remove();
        });
    }
};

}  // namespace

void build_model_texture_picker(stage& stage, app_state& app) {
    const handle<class_component> block = app.editor_selection.current_component;
    const auto leave = [&] { stage.enter(app.picker_callback_state.texture_selector_caller); };
    add_tile_grid(stage, app,
                  {.list_name = "mm_texture_selector_main",
                   .button_name = "mm_texture_selector_button",
                   .memory = &app.scroll_memory.texture_selector_last_scroll,
                   .marked_tile = block ? block->ct : no_tile},
                  [&stage, block, leave](int tile) {
                      stage.add<mm_reselector>(block);
                      if (block) block->ct = tile;
                      leave();
                  });
    stage.add<header_bar>("CHOOSE A TEXTURE").back("btn_texture_selector_back", leave);
}

}  // namespace brackwind
