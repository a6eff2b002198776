/*
 * Rebuilds the sprite editor's surfaces some time after a pause. The handler looks for pauses in
 * each step and adds a renderer for one; the renderer waits, does its work once and removes
 * itself.
 */
#include "sprite_editor/surface_fix_handler.h"

#include "sprite_editor/sprite_editor.h"

namespace brackwind {
namespace {

constexpr int rebuild_delay = 30;

}  // namespace

// Persistent, so that a dialog over the editor does not hold up the timer.
surface_renderer::surface_renderer(brackwind::stage& stage, const game_run_state& game)
    : screen_object(stage, "surface_renderer") {
    persistent = true;
    // The editor is looked up when the time is up, not before, as the screen may have changed
    // during the wait.
    after(rebuild_delay, [this, &stage, &game] {
        auto* const editor = stage.first<sprite_editor>();
        if (editor && game.game_mode == game_mode::create) {
            editor->validate_canvas();
            editor->render_mini();
        }
        remove();
    });
}

surface_fix_handler::surface_fix_handler(brackwind::stage& stage, const game_run_state& game)
    : screen_object(stage, "surface_fix_handler"), game_(game) {
    persistent = true;
}

void surface_fix_handler::step() {
    if (stage().was_paused()) stage().add<surface_renderer>(game_);
}

}  // namespace brackwind
