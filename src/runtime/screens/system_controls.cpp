#include "runtime/screens/system_controls.h"

#include <algorithm>
#include <cmath>

#include "runtime/screens/level_flow.h"
#include "runtime/screens/rating.h"
#include "runtime/screens/run_screens.h"
#include "runtime/screens/screen_art.h"

namespace brackwind {
namespace {

constexpr float band_cell = 50;

// Square cells side by side in the top band. Their outer bounds are included, and the line between two
// belongs to the left one.
struct band_row {
    float left;
    int count;

    constexpr rect picture() const { return {left, 0, band_cell * count, band_cell}; }
    constexpr rect touch_area() const { return rect::spanning(left, 0, picture().right(), band_cell); }
    constexpr rect cell(int number) const { return {left + band_cell * number, 0, band_cell, band_cell}; }
    int cell_at(point place) const {
        return std::clamp(static_cast<int>(std::ceil((place.x - left) / band_cell)) - 1, 0, count - 1);
    }
};

// An area that a release anywhere in it acts on, with a prompt that says so.
class prompted_area : public screen_object {
public:
    prompted_area(brackwind::stage& stage, std::string name, rect area, icon symbol, std::string_view caption,
                  action on_tap)
        : screen_object(stage, std::move(name), area, depth_of::system_control),
          symbol_(symbol),
          caption_(caption),
          on_tap_(std::move(on_tap)) {}

    void wait_first(int frames) {
        ok_to_go_ = false;
        after(frames, [this] { ok_to_go_ = true; });
    }

    void on_release() override {
        if (ok_to_go_) on_tap_();
    }
    void end_step() override {
        if (ok_to_go_) ++frames_shown_;
    }
    void draw_overlay(painter& paint) const override {
        draw_tap_prompt(paint, symbol_, caption_, frames_shown_, is_pressed());
    }

private:
    icon symbol_;
    std::string_view caption_;
    action on_tap_;
    bool ok_to_go_ = true;
    int frames_shown_ = 0;
};

class game_audio_buttons : public screen_object {
public:
    game_audio_buttons(brackwind::stage& stage, game_run_state& game, color ground)
        : screen_object(stage, "game_audio_buttons", row.touch_area(), depth_of::system_control),
          game_(game),
          ground_(ground) {}

    void on_press() override {
        bool& flipped = game_.*toggles[row.cell_at(pointer())].value;
        flipped = !flipped;
    }

    void draw_overlay(painter& paint) const override {
        for (int number = 0; number < row.count; ++number) {
            draw_audio_toggle(paint, row.cell(number), ground_, toggles[number].look,
                              game_.*toggles[number].value, is_pressed() && row.cell_at(pointer()) == number);
        }
    }

private:
    struct toggle {
        bool game_run_state::*value;
        toggle_look look;
    };
    static constexpr band_row row{0, 2};
    static constexpr toggle toggles[] = {
        {&game_run_state::game_sounds, {icon::volume_high, icon::volume_off, "SOUND"}},
        {&game_run_state::game_music, {icon::music_note, icon::music_note_off, "MUSIC"}},
    };

    game_run_state& game_;
    color ground_;
};

class game_rate_buttons : public screen_object {
public:
    game_rate_buttons(brackwind::stage& stage, const app_state& app, color ground)
        : screen_object(stage, "game_rate_buttons", row.touch_area(), depth_of::system_control),
          app_(app),
          ground_(ground) {}

    void on_release() override {
        given_ = stars_under_pointer();
        rate_game(stage(), app_, given_, [self = handle<game_rate_buttons>(this)] {
            if (self) self->given_ = 0;
        });
    }

    void draw_overlay(painter& paint) const override {
        draw_rating_stars(paint, row.picture(), ground_, is_pressed() ? stars_under_pointer() : given_);
    }

private:
    static constexpr band_row row{230, 5};

    int stars_under_pointer() const { return row.cell_at(pointer()) + 1; }

    const app_state& app_;
    color ground_;
    int given_ = 0;
};

}  // namespace

void add_start_button(stage& stage, app_state& app) {
    constexpr rect below_band = rect::between(-1, band_cell, run_space.w, run_space.h);
    stage.add<prompted_area>("system_missing_start_button", below_band, icon::play, "TAP TO START",
                             [&] { start_game(stage, app); });
}

void add_audio_buttons(stage& stage, game_run_state& game, color ground) {
    stage.add<game_audio_buttons>(game, ground);
}

void add_rate_buttons(stage& stage, const app_state& app, color ground) {
    stage.add<game_rate_buttons>(app, ground);
}

void add_home_button(stage& stage, app_state& app) {
    // Fingers that were still fighting must not wipe the screen away unseen.
    constexpr int frames_until_ready = 60;
    stage
        .add<prompted_area>("system_missing_home_button", run_space, icon::home, "TAP TO CONTINUE",
                            [&] { start_level_run(stage, app, level_role::TITLE); })
        .wait_first(frames_until_ready);
}

}  // namespace brackwind
