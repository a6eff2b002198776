// Makes an installed game the open project, a step every other frame, and starts it in play mode.
#pragma once

#include "core/storage/installed_games.h"
#include "core/ui/list_looks.h"

namespace brackwind {

// It is the progress overlay too, and covers the library.
class play_loader : public screen_object {
public:
    play_loader(brackwind::stage& stage, app_state& app, installed_game game, row_content heading);

    // The library's list must not hear of the press either.
    void on_press() override;
    void draw(painter& paint) const override;

    // "#" breaks the line.
    const std::string& text() const { return text_; }

private:
    void announce_next_step(int frames_ahead);
    void give_up_as_broken();

    void unpack();
    void load_palette();
    void load_settings();
    void load_texture();
    void load_objects();
    void load_levels();
    void load_songs();
    void start_game();

    struct loading_step {
        const char* caption;
        void (play_loader::*run)();
    };
    static const loading_step steps[];

    app_state& app_;
    project_store& store_;
    installed_game game_;
    row_content heading_;
    std::string text_;
    int step_count_ = 0;  // the steps that have been announced
};

}  // namespace brackwind
