/*
 * Registers timings of drawing, playing, building a level, showing a screen, opening a project and
 * starting a process. Those that need a running app go through add_in_app, which makes a new
 * workbench for each and hands it to a timing function; the rest work from a folder or a command
 * alone. A workbench taps its way into the project, sets what the editors work on, and is then
 * moved on by step and pictured by draw. Preparation is kept before the timed loop or under a
 * paused timer, so that the loop counts only what is being measured.
 */
#include "timings.h"

#include <benchmark/benchmark.h>

#include "app/screens.h"
#include "core/storage/project_library.h"
#include "drive/driver.h"
#include "driven_process.h"
#include "level_editor/editor_runs.h"
#include "platform/window/display.h"
#include "reference_project.h"
#include "runtime/build/level_run.h"

namespace brackwind {
namespace {

// By then the first enemies have arrived, so a run that is timed starts over.
constexpr int chase_frames = 120;

// The app with the reference project open, and a display on which a frame is drawn when asked.
class workbench {
public:
    explicit workbench(const path& folder) : app_({.app = {.dir = folder}, .seed = 1}) {
        app_.wait(60);
        for (const char* name : {"btn_game_editor", "btn_open_project", "project_manager_button"})
            app_.tap(name);
        // The lists are read with back() and front(), so the taps must have left the store with at
        // least one level, object, song and model.
        const project_store& store = state().project_store;
        editor_selection& chosen = state().editor_selection;
        chosen.current_level = *store.levels.back();
        chosen.current_object = *store.objects.front();
        chosen.current_song = *store.songs.front();
        chosen.current_model = *store.models.front();
        state().picker_callback_state.caller = *store.settings;
    }

    app_state& state() const { return app_.state(); }
    class_level& level() const { return *state().editor_selection.current_level; }
    stage& shown() const { return app_.app().current_stage(); }
    // Looks up the level_run on the stage, so a level must have been started and stepped first, as
    // start_chase does.
    const world& actors() const { return shown().first<level_run>()->actors(); }

    void step(int frames = 1) { app_.wait(frames); }
    void draw(const std::function<void(painter&)>& picture) {
        // Made at the first picture, so a bench that only steps has no display. A timing that
        // draws must draw once before its loop, or making the display would be counted.
        if (!display_) display_.emplace(shown().device(), display_kind::offscreen, 960, 640);
        display_->draw(picture);
        display_->finish();
    }
    void draw() {
        draw([&](painter& paint) { app_.app().draw(paint); });
    }

    void start_chase(class_level& played) {
        start_level_test(shown(), state(), played);
        step(10);
        // After ten frames the angry opponents must number exactly reference_enemies. A chase with
        // fewer would cost less and could not be compared, so it throws instead.
        if (std::ranges::count(actors().opponents, true, &opponent::angry) != reference_enemies)
            throw std::logic_error("not every enemy is chasing");
    }

private:
    driver app_;
    // Declared after app_ and so destroyed before it, while the app whose device it was made with
    // still exists.
    std::optional<display> display_;
};

void time_bare_draw(benchmark::State& timer, workbench& bench) {
    bench.start_chase(bench.level());
    const player& viewer = *bench.actors().player;
    // Taken once, and no frame is stepped afterwards, so each pass draws from the same place.
    const camera view = camera_at({{viewer.position.x, viewer.position.y, viewer.z}, viewer.direction});
    const level_build_state& built = bench.state().level_build_state;
    const auto picture = [&](painter& paint) {
        paint.clear(black);
        scene(paint, design_space, view).draw(built.level_model, built.master_texture, {.cull = false});
    };
    bench.draw(picture);
    for ([[maybe_unused]] const auto pass : timer) bench.draw(picture);
}

void time_chase(benchmark::State& timer, workbench& bench, class_level& level, bool drawn) {
    // Passes 0, 120, 240 and so on start the chase anew, so 600 passes make five runs of 120
    // frames. As the count begins at 0, the first pass also starts a run before it steps.
    for (int frame = 0; [[maybe_unused]] const auto pass : timer) {
        if (frame++ % chase_frames == 0) {
            timer.PauseTiming();
            bench.start_chase(level);
            // Draws the new level once with the clock stopped, so that work needed only for its
            // first picture is not charged to a frame.
            if (drawn) bench.draw();
            timer.ResumeTiming();
        }
        bench.step();
        if (drawn) bench.draw();
    }
}

// With the actors, which is more than a touch in the 3D edit mode builds.
void time_build(benchmark::State& timer, workbench& bench) {
    for ([[maybe_unused]] const auto pass : timer) {
        start_level_test(bench.shown(), bench.state(), bench.level());
        // Inside the time, so that whatever start_level_test leaves to the next frame is counted
        // too.
        bench.step();
    }
}

void time_screen(benchmark::State& timer, workbench& bench, room id) {
    bench.shown().enter(id);
    bench.step(10);
    // If the stage has left the room within ten frames, the figure would stand under the wrong
    // screen's name, so this throws.
    if (bench.shown().current_room() != id)
        throw std::logic_error("cannot show " + std::string(screen_of(id).name));
    bench.draw();
    for ([[maybe_unused]] const auto pass : timer) {
        bench.step();
        bench.draw();
    }
}

void time_opening(benchmark::State& timer, const app_folder& folder) {
    // The seed is fixed, so each run begins from the same random numbers. The id maker is shared
    // by the passes, but each fills a new store, which is also destroyed within the time.
    random_generator random(1);
    uid_maker ids(random);
    for ([[maybe_unused]] const auto pass : timer) {
        project_store store(ids);
        std::optional<object_class> last_type;
        // Listing the projects is part of the time, and at(0) throws if the folder holds none.
        open_project(folder, list_projects(folder).at(0), store, last_type);
    }
}

void time_start(benchmark::State& timer, const std::vector<std::string>& command) {
    for ([[maybe_unused]] const auto pass : timer) {
        // An optional lets the process be ended at a chosen point: reset() comes while the timer
        // is paused, so the start and "wait 1" are counted but the shutdown is not.
        std::optional<driven_process> started(command);
        started->run({"wait 1"});
        timer.PauseTiming();
        started.reset();
        timer.ResumeTiming();
    }
}

// The passes are fixed rather than left to the library, which keeps a chase to whole runs. Real
// time is used because the work of a started process would not show in this one's CPU time.
void add(const std::string& name, int passes, const std::function<void(benchmark::State&)>& timed) {
    benchmark::RegisterBenchmark(name.c_str(), timed)
        ->Iterations(passes)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void register_timings(const path& one_level, const path& fifty_levels) {
    const auto add_in_app = [&](const std::string& name, int passes,
                                const std::function<void(benchmark::State&, workbench&)>& timed) {
        // Captures by value, because the library calls this after register_timings has returned.
        // The bench is made before the timed loop, so opening the app is not counted.
        add(name, passes, [=](benchmark::State& timer) {
            workbench bench(one_level);
            timed(timer, bench);
        });
    };
    add_in_app(timing::bare_draw, chase_frames, time_bare_draw);
    // Each frame also as it was drawn before culling, so that the two are measured side by side.
    for (const bool culled : {true, false}) {
        const auto add_frame = [&](const std::string& name, int districts) {
            // With culling off, "whole_frame" becomes "unculled/whole_frame", so the two are
            // registered under different names.
            add_in_app(culled ? name : std::string(timing::unculled).append(name), chase_frames,
                       [=](auto& timer, workbench& bench) {
                           bench.state().level_build_state.view_culling = culled;
                           // One district means the level the project already has; for more, a
                           // level of that size is added to this bench's store.
                           class_level& level =
                               districts == 1 ? bench.level()
                                              : add_reference_level(bench.state().project_store, districts);
                           time_chase(timer, bench, level, true);
                       });
        };
        add_frame(timing::whole_frame, 1);
        add_frame(timing::sixteenfold_frame, 16);
    }
    add_in_app(timing::step, 5 * chase_frames,
               [](auto& timer, workbench& bench) { time_chase(timer, bench, bench.level(), false); });
    add_in_app(timing::tenfold_step, 5 * chase_frames, [](auto& timer, workbench& bench) {
        time_chase(timer, bench, add_reference_level(bench.state().project_store, 10), false);
    });
    add_in_app(timing::build, 30, time_build);

    using enum room;
    for (const room id :
         {room_open_project,   room_create_game_menu, room_object_manager,    room_create_object_type,
          room_object_editor,  room_game_settings,    room_controller_editor, room_hud_editor,
          room_sprite_select,  room_sound_select,     room_font_select,       room_color_select,
          room_image_select,   room_level_manager,    room_level_editor,      room_led_object_select,
          room_sprite_manager, room_sprite_editor,    room_model_maker,       room_song_maker}) {
        // The id is copied, since the loop variable is gone by the time this runs.
        add_in_app(std::string(timing::screen).append(screen_of(id).name), 30,
                   [id](auto& timer, workbench& bench) { time_screen(timer, bench, id); });
    }

    add(timing::opening, 3, [=](auto& timer) { time_opening(timer, {fifty_levels}); });
    // Started and timed just as the app is below, so that the two figures can be compared.
    add(timing::empty_start, 3, [](auto& timer) { time_start(timer, {"empty-window"}); });
    add(timing::app_start, 3, [=](auto& timer) {
        time_start(timer, {"brackwind-drive", "--draw", "--dir", one_level});
    });
}

}  // namespace brackwind
