// The screen object that owns the actors of a level: it steps them, shows them and acts on what they note.
#pragma once

#include "platform/stage/screen_object.h"
#include "runtime/actors/player_overlay.h"
#include "runtime/build/level_mesh.h"
#include "runtime/build/level_view.h"

namespace brackwind {

struct app_state;

class level_run : public screen_object {
public:
    level_run(brackwind::stage& stage, app_state& app, const class_level& level, build_scope scope);

    const world& actors() const { return world_; }
    void draw_view(painter& paint, const viewpoint& view) const;

    void step() override;
    void draw(painter& paint) const override;
    void draw_overlay(painter& paint) const override;
    void on_screen_end() override;

private:
    app_state& app_;
    world world_;
    std::optional<player_overlay> overlay_;  // while there is a player
};

}  // namespace brackwind
