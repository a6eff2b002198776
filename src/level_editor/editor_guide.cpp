/*
 * Turns the state of the editor and its level into short texts and draws them as notes over the
 * screen. tool_hint answers for the current tool and hands the place tool on to placing_hint,
 * while level_status goes through the instances once. draw_editor_guide asks both, turns the texts
 * into a list of numbers, and has the notes drawn anew when that list differs from the kept one.
 * The level and the app state are only read here.
 */
#include "level_editor/editor_guide.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "art/look/theme.h"
#include "core/ui/kept_in_view.h"
#include "level_editor/selection.h"
#include "platform/graphics/painter.h"
#include "runtime/build/level_mesh.h"

namespace brackwind {
namespace {

// To either side of the down arrow.
constexpr rect hint_place{14, 603, 338, 24};
// Mirrors hint_place in the 810 wide plan window: both keep 14 from its sides. The hint ends at
// 352 and this starts at 458, which leaves the down arrow, from 365 to 445, free between them.
constexpr rect status_place{458, 603, 338, 24};

// Gives one step at a time, in the order in which they have to be done: object, tool, touch.
std::string_view first_step(const app_state& app) {
    if (!app.editor_selection.current_object)
        return "This level is empty. Choose an object at the top right.";
    if (app.level_editor_state.led_action != level_tool::place_object)
        return "Now tap Place, then touch the grid.";
    return "Touch the grid to place the object.";
}

// A new type has no texture, and until it gets one a run shows nothing where it is placed.
bool lacks_texture(const object_record& object) {
    const auto unset = [&](std::string_view key) { return object.props.whole(key, 0) < 0; };
    // One missing sprite of the two is enough. A static type is left out, since placing_hint looks
    // at the chosen tile for it instead.
    return !object.entry().is_static && (unset("main_sprite") || unset("main_sprite2"));
}

// The first match wins, so what prevents placing comes before what merely makes the result
// surprising.
guide_line placing_hint(const level_editor& editor, const app_state& app) {
    const object_record* const object = app.editor_selection.current_object.get();
    if (!object) return {"Choose an object at the top right."};
    // can_place() is also false without an object, so the check above has to come first, or this
    // line would blame the player.
    if (!editor.can_place()) return {"This level has its player. Choose another object."};
    if (object->kind == object_class::class_fps_model && !model_of(*object, app.project_store))
        return {"Invisible until it gets a model under Objects.", true};
    if (lacks_texture(*object)) return {"Invisible until it gets a texture under Objects.", true};
    // Choosing a type that has no texture leaves the editor without one too.
    if (object->entry().is_static && app.editor_selection.current_sprite == no_tile)
        return {"No texture is chosen. Pick one at the right.", true};
    if (app.level_editor_state.led_height != 0 && !object->entry().keeps_layer())
        return {"This object always drops to the Ground layer.", true};
    return {"Touch to place. Slide to adjust."};
}

// On a plate, since the level goes on beneath it.
void draw_note(painter& paint, std::string_view text, rect area, const text_style& style) {
    // The plate is fitted to the text and put where the label will align it. A text 200 wide in an
    // area of 338 spares 138: the plate starts at 0, 69 or 138 for start, centre or end, then
    // grows by 6 to either side. A text that is too long gets a plate as wide as the area.
    const float width = std::min(paint.text_width(text, style), area.w);
    const float spare = area.w - width;
    const float left = style.across == align::start ? 0 : style.across == align::end ? spare : spare / 2;
    paint.fill_round_rect(rect{area.x + left, area.y, width, area.h}.inset(-6, 0), theme::corner, theme::ink);
    paint.draw_label(text, area, style);
}

}  // namespace

guide_line tool_hint(const level_editor& editor, const app_state& app) {
    switch (app.level_editor_state.led_action) {
    case level_tool::select_object: return {"Tap to select. Hold to pick up and drag."};
    case level_tool::reposition_objects: return {"Tap to select, then nudge with the arrows."};
    case level_tool::place_object: break;
    }
    return placing_hint(editor, app);
}

std::string level_status(const level_editor& editor, const app_state& app, system_kind system) {
    const class_level& level = editor.plan.level();
    // A large level makes each look at all its instances cost, so one look finds all that this line tells.
    int selected = 0;
    int here = 0;
    bool player_placed = false;
    for (const class_instance& placed : level.instances) {
        if (placed.selected) {
            ++selected;
            here += placed.z == app.level_editor_state.led_height ? 1 : 0;
        }
        if (!player_placed) {
            // An instance may have no type. It still counts as selected, but not as a player.
            const object_record* const type = placed.object.get();
            player_placed = type && type->kind == object_class::class_fps_player;
        }
    }
    if (selected > 0) {
        // The bin takes only those of the current layer.
        if (here < selected) return fmt::format("{} selected, {} on this layer.", selected, here);
        return fmt::format("{} selected. Hold the bin to delete.", selected);
    }
    // The controls are told only while the view is at the origin. Once it has moved, its position
    // takes this place.
    if (player_placed && editor.view() == point{}) {
        return system == system_kind::android ? "In a test, the left side walks and the right turns."
                                              : "In a test: WASD walk, arrows turn, Space fires.";
    }
    // On an empty stretch of the grid, nothing else shows that the view has moved.
    std::string view = fmt::format("View at {}, {}", editor.view().x, editor.view().y);
    // An empty level is not asked for a player yet, since first_step already tells what to do
    // there.
    if (level.instances.empty() || player_placed) return view;
    return "Place a PLAYER to test. " + view;
}

void draw_editor_guide(painter& paint, kept_drawing& kept, const level_editor& editor, const app_state& app,
                       system_kind system) {
    const bool empty = editor.plan.level().instances.empty();
    const std::string_view first = empty ? first_step(app) : std::string_view();
    const guide_line hint = tool_hint(editor, app);
    const std::string status = level_status(editor, app, system);
    // The notes are made of these texts alone.
    std::vector<std::uint64_t> inputs{empty, hint.warns};
    for (const std::string_view text : {first, std::string_view(hint.text), std::string_view(status)}) {
        // The length goes in ahead of the characters, so that text moving from one note to the
        // next cannot give the same list.
        inputs.push_back(text.size());
        // Packs eight characters into each number. A text of 20 bytes adds three, and the last
        // keeps zeros in its unused bytes because `bytes` starts at zero.
        for (std::size_t at = 0; at < text.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t bytes = 0;
            text.copy(reinterpret_cast<char*>(&bytes), sizeof bytes, at);
            inputs.push_back(bytes);
        }
    }
    paint.keep(kept, inputs, [&] {
        if (empty) {
            draw_note(paint, first, rect::around(edit_area.centre(), edit_area.w, 40),
                      theme::row.colored(theme::grey).centred());
        }
        // On an empty level the big line already says what to do, so the hint joins it only as a
        // warning.
        if (hint.warns || !empty)
            draw_note(paint, hint.text, hint_place,
                      theme::small.colored(hint.warns ? theme::orange : theme::grey));
        draw_note(paint, status, status_place, theme::small.colored(theme::grey).right_aligned());
    });
}

void keep_editor_guide_in_view(stage& stage) {
    for (const rect place : {hint_place, status_place}) keep_in_view(stage, place);
}

}  // namespace brackwind
