/*
 * Runs a fixed table of loading steps on timers and draws a growing log and a progress bar
 * meanwhile. Each caption is added some frames before its step runs, so that it can be seen while
 * the step holds up the app. The steps fill the shared project store, from unpacking the files to
 * starting play. A step that gives up removes the loader, and that ends the chain.
 */
#include "sharing/play_loader.h"

#include "core/storage/project_pack.h"
#include "core/storage/project_readers.h"
#include "core/ui/depths.h"
#include "core/ui/notices.h"
#include "platform/base/text.h"
#include "runtime/screens/level_flow.h"
#include "runtime/screens/play_mode.h"

namespace brackwind {
namespace {

constexpr int frames_between_steps = 2;
constexpr int frames_before_run = 10;

constexpr rect icon_place = rect::around({478, 168}, 128, 128);
constexpr rect title_place{80, 248, 796, 44};
constexpr rect note_place{80, 292, 796, 28};
constexpr rect bar_frame = rect::spanning(205, 353, 750, 363);
constexpr float bar_step = 68;
constexpr point text_place{215, 370};

}  // namespace

// The order matters: unpack() puts the files in place and points the store at their folder, and
// start_game() counts the levels that load_levels() has opened.
const play_loader::loading_step play_loader::steps[] = {
    {"UNPACKING FILES...", &play_loader::unpack},
    {"LOADING PALETTE...", &play_loader::load_palette},
    {"LOADING SETTINGS...", &play_loader::load_settings},
    {"RENDERING GRAPHICS...", &play_loader::load_texture},
    {"LOADING OBJECTS...", &play_loader::load_objects},
    {"BUILDING LEVELS...", &play_loader::load_levels},
    {"COMPOSING MUSIC...", &play_loader::load_songs},
    {"STARTING GAME...", &play_loader::start_game},
};

play_loader::play_loader(brackwind::stage& stage, app_state& app, installed_game game, row_content heading)
    : screen_object(stage, "generating_please_wait", design_space, depth_of::modal),
      app_(app),
      store_(app.project_store),
      game_(std::move(game)),
      heading_(std::move(heading)) {
    app.game_run_state.GAME_ID = game_.id;
    announce_next_step(1);
}

void play_loader::announce_next_step(int frames_ahead) {
    // The count goes up at the announcement, not after the run, so the bar includes the step in
    // progress. The reference points into the static table and stays valid until the timer fires.
    const loading_step& next = steps[step_count_++];
    text_ += next.caption;
    after(frames_ahead, [this, &next] {
        (this->*next.run)();
        // Stops after a step that removed the loader, and after the last one: with eight steps
        // announced there is no ninth entry to read.
        if (removed() || step_count_ == std::ssize(steps)) return;
        text_ += "DONE.#";
        announce_next_step(frames_between_steps);
    });
}

void play_loader::give_up_as_broken() {
    stage().show_message("We are sorry, this game seems to be broken. :-(");
    stage().restart_app();
    remove();
}

void play_loader::unpack() {
    const app_folder& folder = app_.app_identity.app_path;
    const unpack_result result = unpack_pack(installed_game_files(folder, game_.id).pack, folder);
    if (result.status == unpack_status::broken) return give_up_as_broken();
    if (result.status == unpack_status::missing)
        show_toast(stage(), app_.app_settings, "Sorry, there was a problem, please try again.");
    // Reported before the return below, so that failed writes are heard of even when the pack was
    // not fully unpacked.
    report(stage(), result.writes);
    // Any result but a full unpacking ends the loading here, before the store is pointed at the
    // folder. A missing pack has had its toast by now.
    if (result.status != unpack_status::unpacked) return remove();

    report(stage(), create_level_progress_file(app_));
    store_.folder = folder.out();
    open_project_details(store_, {.UID = store_.ids.NewUID(), .filename = game_.id});
    app_.system_tables.load_sound_group(stage().device().audio);
}

void play_loader::load_palette() {
    open_palette(store_);
}

void play_loader::load_settings() {
    open_settings(store_, reading::game);
    open_models(store_, reading::game);
}

void play_loader::load_texture() {
    open_texture(store_, reading::game);
    // Without a sprite this leaves the master texture as it was, instead of setting it to nothing.
    if (store_.texture_sprite) app_.level_build_state.master_texture = store_.texture_sprite;
}

void play_loader::load_objects() {
    open_objects(store_, reading::game, app_.editor_selection.create_object_type);
}

void play_loader::load_levels() {
    open_levels(store_, reading::game);
}

void play_loader::load_songs() {
    open_songs(store_, reading::game);
}

void play_loader::start_game() {
    // The run begins at the title level, so a project with fewer levels than the system needs is
    // treated as broken before play mode is entered.
    if (std::ssize(store_.levels) < system_level_count) return give_up_as_broken();
    report(stage(), begin_play_mode(app_));
    // This is the last step, so no other is announced, and the full bar stays up for these ten
    // frames.
    after(frames_before_run, [this] { start_level_run(stage(), app_, level_role::TITLE); });
}

void play_loader::on_press() {
    stage().clear_input();
}

void play_loader::draw(painter& paint) const {
    paint.clear(theme::ink);
    draw_row_icon(paint, icon_place, heading_.icon);
    paint.draw_label(heading_.title, title_place, theme::title.centred());
    paint.draw_label(heading_.note, note_place, theme::note.centred());

    const float radius = bar_frame.h / 2;
    paint.fill_round_rect(bar_frame, radius, theme::panel);
    // Each announced step adds 68: after one the bar is 69 wide, and after all eight it is 8 * 68
    // + 1 = 545, the full width of the frame from 205 to 750.
    paint.fill_round_rect({bar_frame.x, bar_frame.y, bar_step * step_count_ + 1, bar_frame.h}, radius,
                          theme::amber);
    paint.draw_text(with_line_breaks(text_), text_place, theme::row.sized(20));
}

}  // namespace brackwind
