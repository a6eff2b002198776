// The grid of the open project's songs.
#include "core/storage/project_savers.h"
#include "core/ui/back_to_menu.h"
#include "core/ui/header_bar.h"
#include "core/ui/list_looks.h"
#include "core/ui/notices.h"
#include "song_maker/song_screens.h"

namespace brackwind {
namespace {

void compose(stage& stage, app_state& app, class_song& song) {
    // The song must be chosen before the room is entered, because build_song_maker reads
    // current_song and goes straight back to the list if there is none.
    app.editor_selection.current_song = song;
    stage.enter(room::room_song_maker);
}

}  // namespace

void build_song_manager(stage& stage, app_state& app) {
    project_store& store = app.project_store;
    // The third argument falls below zero once the songs need more room than the list has: a
    // height of 600 and a content of 900 give -300.
    auto& list = stage.add<drag_list>(
        "song_manager_main", app.touch_state,
        list_height - named_cell_layout.content_height(static_cast<int>(store.songs.size())),
        drag_list_options{.memory = &app.scroll_memory.song_manager_last_scroll,
                          .empty_note = "Your songs will be listed here. Tap New song to make the first."});
    for (int place = 0; const auto& listed : store.songs) {
        // The callback captures this reference, which leads to the song itself and not to the loop
        // variable.
        class_song& song = *listed;
        list.add_entry("song_manager_button", named_cell_layout.cell(place++), least_row_top,
                       named_cell(icon::music_note, theme::pink, song.name),
                       [&] { compose(stage, app, song); });
    }

    auto& header = stage.add<header_bar>("SONGS");
    // The outcome of saving is reported but not tested, so the screen is left even when saving
    // fails.
    header.back("btn_song_manager_back", [&] {
        report(stage, save_songs(store));
        back_to_menu(stage);
    });
    // The new song joins the store before it is composed, and it is not saved here; the composer's
    // back button does that.
    header.action("btn_song_manager_create", {"New song", icon::plus, button_style::primary},
                  [&] { compose(stage, app, append(store.songs, store.make_song())); });
}

}  // namespace brackwind
