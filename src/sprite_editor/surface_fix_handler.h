// Brings the sprite editor's surfaces back after the app was paused.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

// Waits for the display to settle, rebuilds the surfaces if the sprite editor is there, and ends.
class surface_renderer : public screen_object {
public:
    surface_renderer(brackwind::stage& stage, const game_run_state& game);
};

// Watches for pauses, on every screen, for as long as the app runs.
class surface_fix_handler : public screen_object {
public:
    surface_fix_handler(brackwind::stage& stage, const game_run_state& game);

    void step() override;

private:
    const game_run_state& game_;
};

}  // namespace brackwind
