#include "runtime/screens/system_controls.h"

#include "runtime/screens/level_flow.h"
#include "runtime/screens/rating.h"
#include "runtime/screens/run_screens.h"
#include "runtime/screens/screen_art.h"

namespace brackwind {
namespace {

constexpr float band_cell = 50;

// Square cells side by side in the top band. Each holds its edges, so a point on the line between two lies
// in both.
struct band_row {
    float left;
    int count;

    constexpr rect picture() const { return {left, 0, band_cell * count, band_cell}; }
    constexpr rect touch_area() const { return rect::spanning(left, 0, picture().right(), band_cell); }
    constexpr rect cell(int number) const { return {left + band_cell * number, 0, band_cell, band_cell}; }
    bool holds(const brackwind::stage& stage, int number) const {
        const rect box = cell(number);
        return stage.mouse_in(box.x, box.y, box.right(), box.bottom());
    }
    // The rightmost cell that holds the pointer, or -1.
    int last_held(const brackwind::stage& stage) const {
        for (int number = count - 1; number >= 0; --number) {
            if (holds(stage, number)) return number;
        }
        return -1;
    }
};

// An area that a release anywhere in it acts on. It shows nothing: the game's own screen lies under it.
class release_area : public screen_object {
public:
    release_area(brackwind::stage& stage, std::string name, rect area, action on_release)
        : screen_object(stage, std::move(name), area, depth_of::system_control),
          on_release_(std::move(on_release)) {}

    void wait_first(int frames) {
        ok_to_go_ = false;
        after(frames, [this] { ok_to_go_ = true; });
    }

    void on_release() override {
        if (ok_to_go_) on_release_();
    }

private:
    action on_release_;
    bool ok_to_go_ = true;
};

class game_audio_buttons : public screen_object {
public:
    game_audio_buttons(brackwind::stage& stage, game_run_state& game, color ground)
        : screen_object(stage, "game_audio_buttons", row.touch_area(), depth_of::system_control),
          game_(game),
          ground_(ground) {}

    // A press on the line between the two flips both.
    void on_press() override {
        for (int number = 0; number < row.count; ++number) {
            bool& flipped = game_.*toggles[number].value;
            if (row.holds(stage(), number)) flipped = !flipped;
        }
    }

    void draw_overlay(painter& paint) const override {
        for (int number = 0; number < row.count; ++number) {
            draw_audio_toggle(paint, row.cell(number), ground_, toggles[number].look,
                              game_.*toggles[number].value, is_pressed() && row.holds(stage(), number));
        }
    }

private:
    struct toggle {
        bool game_run_state::*value;
        toggle_look look;
    };
    static constexpr band_row row{0, 2};
    static constexpr toggle toggles[] = {
        {&game_run_state::game_sounds, {icon::volume_high, icon::volume_off}},
        {&game_run_state::game_music, {icon::music_note, icon::music_note_off}},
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

    // Every star whose box holds the point rates, so a release on the line between two rates twice.
    void on_release() override {
        for (int number = 0; number < row.count; ++number) {
            if (!row.holds(stage(), number)) continue;
            given_ = number + 1;
            rate_game(stage(), app_, given_, [self = handle<game_rate_buttons>(this)] {
                if (self) self->given_ = 0;
            });
        }
    }

    void draw_overlay(painter& paint) const override {
        draw_rating_stars(paint, row.picture(), ground_, is_pressed() ? stars_under_pointer() : given_);
    }

private:
    static constexpr band_row row{230, 5};

    int stars_under_pointer() const { return row.last_held(stage()) + 1; }

    const app_state& app_;
    color ground_;
    int given_ = 0;
};

}  // namespace

void add_start_button(stage& stage, app_state& app) {
    constexpr rect below_band = rect::between(-1, band_cell, run_space.w, run_space.h);
    stage.add<release_area>("system_missing_start_button", below_band, [&] { start_game(stage, app); });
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
        .add<release_area>("system_missing_home_button", run_space,
                           [&] { start_level_run(stage, app, level_role::TITLE); })
        .wait_first(frames_until_ready);
}

}  // namespace brackwind
