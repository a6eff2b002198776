/*
 * Plays a level's song through a stage object that advances a stepper in `step`, sounds the step
 * that falls due and prepares the one to come. Starting the music for a level first removes the
 * players on the stage, then picks the setting by the level's role and adds a new player if a song
 * is found.
 */
#include "runtime/screens/level_music.h"

#include "core/project/song_stepper.h"
#include "core/state/app_state.h"
#include "platform/stage/stage.h"
#include "runtime/screens/level_flow.h"

namespace brackwind {
namespace {

class game_play_song : public screen_object {
public:
    game_play_song(brackwind::stage& stage, const app_state& app, const class_song& song, bool once)
        : screen_object(stage, "game_play_song"),
          app_(app),
          this_song(song),
          play_once(once),
          stepper_(song) {
        stage.device().audio.place_listener({});
    }

    void step() override {
        if (!this_song) return remove();
        const song_beat beat = stepper_.advance(*this_song);
        // Leaving here, before anything sounds, keeps the first step from being heard a second
        // time.
        if (beat == song_beat::start_again && play_once) return remove();
        // While music is switched off the song goes on in silence.
        if (!app_.game_run_state.game_music) return;
        audio& output = stage().device().audio;
        if (const auto sheet = this_song->sheet_in(stepper_.sheet); sheet && beat != song_beat::none)
            sound_step(output, app_.system_tables, *this_song, *sheet, stepper_.position);
        // The coming step may lie in another sheet, so its sheet is looked up separately.
        const auto [slot, position] = stepper_.coming(*this_song);
        if (const auto sheet = this_song->sheet_in(slot))
            prepare_step(output, app_.system_tables, *this_song, *sheet, position);
    }

private:
    const app_state& app_;
    handle<const class_song> this_song;
    bool play_once;
    song_stepper stepper_;
};

// The record that names a level's song. Its play-once flag has the same key, ending in "_once".
struct song_setting {
    const property_table& props;
    std::string key;
};

// The title, win and game over levels take their song from the project's settings instead of their
// own properties. For the title, the play-once flag is `screen_title_song_once`.
song_setting song_setting_of(const project_store& store, const class_level& level) {
    const auto role = system_role_of(level);
    if (role == level_role::TITLE) return {store.settings_props(), "screen_title_song"};
    if (role == level_role::WIN) return {store.settings_props(), "screen_win_song"};
    if (role == level_role::GAMEOVER) return {store.settings_props(), "screen_gameover_song"};
    return {level.props, "song"};
}

}  // namespace

void start_level_music(stage& stage, app_state& app, const class_level& level) {
    for (game_play_song* playing : stage.all<game_play_song>()) playing->remove();
    // With music off no player is made, so switching it on later brings no song until this is
    // called again.
    if (!app.game_run_state.game_music || app.level_editor_state.led_static) return;

    const auto [props, key] = song_setting_of(app.project_store, level);
    if (const class_song* song = app.project_store.find_song(props.text(key, "-1")))
        stage.add<game_play_song>(app, *song, props.flag(key + "_once"));
}

}  // namespace brackwind
