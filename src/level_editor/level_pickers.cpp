// The screens on which the level editor's current object type and current tile are chosen.
#include "core/ui/header_bar.h"
#include "core/ui/picture.h"
#include "core/ui/tile_grid.h"
#include "level_editor/level_screens.h"
#include "object_editor/object_cell.h"

namespace brackwind {
namespace {

constexpr float palette_height = 420;

bool brings_its_tile(object_class kind) {
    using enum object_class;
    constexpr object_class kinds[] = {class_fps_design, class_fps_weapon, class_fps_ammo, class_fps_medkit,
                                      class_fps_key,    class_fps_switch, class_fps_enemy};
    return std::ranges::find(kinds, kind) != std::end(kinds);
}

// Placing an instance takes both the current type and the current tile, so for the kinds above the
// tile is set along with the type, with no_tile as the fallback. Other kinds leave the chosen tile
// as it was.
void choose_object(editor_selection& selection, object_record& object) {
    selection.current_object = object;
    if (brings_its_tile(object.kind)) selection.current_sprite = object.props.whole("main_sprite", no_tile);
}

}  // namespace

void build_object_palette(stage& stage, app_state& app) {
    const project_store& store = app.project_store;
    // Holds only a reference to the stage, so it can be copied into the callbacks that outlive
    // this function.
    const auto back = [&stage] { stage.enter(room::room_level_editor); };
    auto& list = stage.add<drag_list>(
        "led_object_select_main", app.touch_state,
        palette_height - tile_layout.content_height(static_cast<int>(store.objects.size())),
        drag_list_options{.memory = &app.scroll_memory.led_object_select_last_scroll,
                          .empty_note = "The project's object types will be listed here."});
    for (int number = 0; const auto& object : store.objects) {
        // The callback refers to the object record itself and not to the loop's variable, which is
        // gone by the time a cell is pressed.
        list_entry& cell =
            add_object_cell(list, store, *object, number++, {"led_object_select_button", least_row_top, 2},
                            [&app, &chosen = *object, back] {
                                choose_object(app.editor_selection, chosen);
                                back();
                            });
        // The palette is opened so often that an empty first frame would show as flicker.
        cell.visible = true;
    }

    // A new project has only the player and the segments.
    const rect last_cell = tile_layout.cell(std::max(0, static_cast<int>(store.objects.size()) - 1));
    // The list's offset is read at each drawing, so the note scrolls along with the cells. In an
    // empty project the last cell's number is held at 0 instead of -1, which puts the note below
    // the place of the first cell.
    stage.add<picture>("led_object_select_note", [&list, last_cell](painter& paint) {
        paint.draw_label(
            "Enemies, pickups, doors and level ends are made under Objects in the Create game menu.",
            {0, last_cell.bottom() + list.offset() + 24, design_space.w, 32}, theme::note.centred());
    });
    stage.add<header_bar>("CHOOSE AN OBJECT").back("btn_led_object_select_back", back);
}

// Serves whichever screen has named itself as the caller, which it must do before entering. The
// caller is read when the picker is left, not when it is built.
void build_level_texture_picker(stage& stage, app_state& app) {
    const auto back = [&] { stage.enter(app.picker_callback_state.texture_selector_caller); };
    add_tile_grid(stage, app,
                  {.list_name = "texture_selector_main",
                   .button_name = "texture_selector_button",
                   .memory = &app.scroll_memory.texture_selector_last_scroll,
                   .marked_tile = app.editor_selection.current_sprite},
                  [&app, back](int tile) {
                      // Set before leaving, so that the caller starts with the new tile. The back
                      // button skips this and keeps the old one.
                      app.editor_selection.current_sprite = tile;
                      back();
                  });
    stage.add<header_bar>("CHOOSE A TEXTURE").back("btn_texture_selector_back", back);
}

}  // namespace brackwind
