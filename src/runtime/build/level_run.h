// The screen object that plays a built level: it owns the actors, steps them every frame and shows them
// from the player's eye, with the player's overlay on top.
#pragma once

#include <memory>

#include "platform/stage/screen_object.h"
#include "runtime/actors/player_overlay.h"
#include "runtime/build/level_view.h"

namespace brackwind {

struct app_state;

class level_run : public screen_object {
public:
    // `hud` is the player type's, when the actors have a player. Without it no overlay is drawn.
    level_run(brackwind::stage& stage, app_state& app, std::unique_ptr<world> actors,
              std::optional<hud_layout> hud);

    const world& actors() const { return *world_; }
    void draw_view(painter& paint, const viewpoint& view) const;

    void step() override;
    void draw(painter& paint) const override;
    void draw_overlay(painter& paint) const override;
    void on_screen_end() override;

private:
    app_state& app_;
    // Held apart, since the indexes of the actors point into it.
    std::unique_ptr<world> world_;
    std::optional<player_overlay> overlay_;  // while there is a player
};

}  // namespace brackwind
