// The 2D editor's view of the level, and what a finger does in its edit area.
#pragma once

#include "level_editor/level_plan.h"
#include "platform/stage/stage.h"

namespace brackwind {

inline constexpr rect edit_area = rect::spanning(50, 50, 760, 590);
// The edit area with its margins: all that the top bar and the side panel leave free.
inline constexpr rect plan_window{0, 50, 810, 590};

class level_editor : public screen_object {
public:
    level_editor(brackwind::stage& stage, app_state& app, class_level& level);

    level_plan plan;

    // The editor pixel at the screen's top left corner.
    point view() const { return view_; }
    // A `way` is one unit along an axis.
    bool can_scroll(point way) const;
    void scroll(point way);
    // Whether the place tool has something to place.
    bool can_place() const;

    void on_press() override;
    void on_hold() override;
    void on_release_anywhere() override;
    void step() override;
    void draw(painter& paint) const override;
    void draw_overlay(painter& paint) const override;
    void on_screen_end() override;

private:
    point aim_at(point place) const;
    void move_magnifier_aside();
    // The level, with editor pixel `corner` at the top left of `port`.
    void draw_view(painter& paint, rect port, point corner) const;

    app_state& app_;
    point view_;
    std::optional<point> aim_;  // where this press has last been inside the edit area, snapped
    bool touched_ = false;      // whether this press has placed an instance
    rect magnifier_;
    mutable kept_drawing grid_;
};

}  // namespace brackwind
