// The whole app without a display, one frame at a time. It reaches the app only as a user does.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/options.h"
#include "drive/run_report.h"

namespace brackwind {

class display;

struct driver_options {
    app_options app;
    std::optional<std::uint64_t> seed;
    int window_width = 960;
    int window_height = 640;
    bool draw_every_frame = false;
    // Silent but for tests that listen to the mix, which ask for `audio_output::memory`.
    audio_output audio = audio_output::none;
};

// A command that cannot be carried out.
struct driver_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct started_sound {
    std::string name;
    double pitch = 1;

    friend bool operator==(const started_sound&, const started_sound&) = default;
};

// Positions are in the current screen's space. Each call is the command of the same name in docs/driver.md.
class driver {
public:
    explicit driver(const driver_options& options);
    // Ends the app as when its window is closed.
    ~driver();

    void wait(int frames);
    void down(point place, int finger = 0);
    void move(point place, int finger = 0);
    void up(int finger = 0);
    void keydown(int code);
    void keyup(int code);
    void tap(point place);
    void tap(std::string_view name, int number = 0);
    void back();
    void answer(const std::string& text);
    void yes();
    void no();
    void settle();
    void pause() { device_.note_pause(); }
    image shot();
    // The same picture drawn whole, as after the window was exposed; `shot` draws only what changed.
    image whole_shot();

    int frame() const { return frame_; }
    // Those whose picture was not the one on show already.
    int frames_drawn() const { return frames_drawn_; }
    bool ended() const { return app_->ended(); }
    std::string screen() const;
    // The active objects that can be touched, in the order of creation; only those of `name` unless it is
    // empty.
    std::vector<const screen_object*> objects(std::string_view name = "") const;
    std::vector<std::string> toasts() const;
    const dialog* open_dialog() const { return device_.dialogs.current(); }
    std::optional<run_report> run() const { return report_run(*app_); }
    // What was started or opened since the last call.
    std::vector<started_sound> take_sounds();
    std::vector<std::string> take_links();

    // For reports, and for tests that look at or prepare what a screen works on.
    application& app() const { return *app_; }
    app_state& state() const { return app_->state(); }

private:
    point in_design_space(point place) const;
    const dialog& require_dialog() const;
    display& draw();

    driver_options options_;
    device device_;
    std::unique_ptr<display> display_;  // opened when the first frame is drawn
    std::unique_ptr<application> app_;
    int frame_ = 0;
    int frames_drawn_ = 0;
    std::vector<started_sound> sounds_;
    std::vector<std::string> links_;
};

}  // namespace brackwind
