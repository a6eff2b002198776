// The screen where a song is composed: its header, and the panels under it.
#include "core/storage/project_savers.h"
#include "core/ui/header_bar.h"
#include "core/ui/name_dialog.h"
#include "core/ui/notices.h"
#include "song_maker/composer_panels.h"
#include "song_maker/song_editing.h"
#include "song_maker/song_screens.h"

namespace brackwind {
namespace {

constexpr rect title_field{16, 8, 520, 48};
constexpr rect below_the_header{0, theme::header_height, design_space.w,
                                design_space.h - theme::header_height};

// The ground of the panels: a tap between their controls ends here. Every panel shows the song, so a deleted
// one is handed to this, which comes before the screen's other objects and so is destroyed after them.
class song_maker_ground : public screen_object {
public:
    explicit song_maker_ground(brackwind::stage& stage)
        : screen_object(stage, "song_maker", below_the_header) {}

    void keep_until_the_end(std::unique_ptr<class_song> deleted) { deleted_ = std::move(deleted); }

private:
    std::unique_ptr<class_song> deleted_;
};

void leave_after(stage& stage, const outcome& saved) {
    report(stage, saved);
    stage.enter(room::room_song_manager);
}

void add_header(stage& stage, app_state& app, class_song& song, song_maker_ground& ground) {
    project_store& store = app.project_store;
    auto& header = stage.add<header_bar>();
    header.back("btn_song_maker_back", [&] { leave_after(stage, save_songs(store)); });
    header.action("btn_song_maker_delete", icon::delete_, [&] {
        stage.ask("Deleting current song...Are you sure? No undo is available.", [&] {
            ground.keep_until_the_end(take_out(store.songs, song));
            leave_after(stage, delete_song(store, song));
        });
    });
    header.action("btn_song_maker_clone", icon::content_copy, [&] {
        stage.ask("Duplicate this song?",
                  [&] { leave_after(stage, save_song_and_list_if_new(store, clone_song(store, song))); });
    });
    header
        .place("btn_song_maker_enter_name", title_field, {"", icon::pencil, button_style::field},
               [&] { ask_for_title(stage, app.app_settings, "Title of the song", song.name); })
        .caption_from([&song] { return song.name; });
}

}  // namespace

void build_song_maker(stage& stage, app_state& app) {
    class_song* const song = app.editor_selection.current_song.get();
    if (!song) return stage.enter(room::room_song_manager);

    auto& ground = stage.add<song_maker_ground>();
    add_header(stage, app, *song, ground);
    add_keyboard_panel(stage, app);
    add_sheet_panel(stage, app, *song);
    add_sequence_panel(stage, app, *song);
}

}  // namespace brackwind
