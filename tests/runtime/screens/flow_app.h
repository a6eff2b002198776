// The app with a game of empty levels open, for the tests of what lies between and over the levels.
#pragma once

#include "core/storage/installed_games.h"
#include "runtime/screens/level_flow.h"
#include "runtime/screens/play_mode.h"
#include "support/test_app.h"

namespace brackwind {

class flow_app : public test_app {
public:
    flow_app(const scratch_folder& folder, int user_levels, app_options options = {},
             audio_output audio = audio_output::none)
        : test_app(folder, std::move(options), {.audio = audio}) {
        create_project("Maze", "empty");
        store().levels.resize(system_level_count);
        for (int level = 0; level < user_levels; ++level) append(store().levels, store().make_level());
        state().level_editor_state.led_static = false;
    }

    stage& current_stage() const { return app().current_stage(); }
    game_run_state& game() const { return state().game_run_state; }
    installed_game_files files() const { return {app_path(), *game().GAME_ID}; }
    void set(std::string_view key, property_value value) { store().settings->props.set_prop(key, value); }
    // The name of the level being run; the screen's name outside a run.
    std::string place() const {
        return screen() == "room_gameplay" ? game().current_game_level->name : screen();
    }

    using test_app::run;
    // Runs the level at a position of the list. It has been built, and has not had a frame yet.
    void run(int position) {
        start_level_run(current_stage(), state(), store().levels.at(position).get());
        wait(1);
    }
    void run(level_role role) { run(static_cast<int>(role)); }
    // As the play loader does, up to the title screen.
    void play() {
        game().GAME_ID = plain_file_name::from("7");
        EXPECT_TRUE(create_level_progress_file(state()));
        EXPECT_TRUE(begin_play_mode(state()));
        run(level_role::TITLE);
    }
    void finish_level() {
        level_finish_touched(current_stage(), state());
        wait(1);
    }
};

}  // namespace brackwind
