// The composer's sheet buttons, its clipboard and the cells of the shown sheet.
#include "song_maker/composer_layout.h"
#include "song_maker/composer_panels.h"
#include "song_maker/preview_players.h"
#include "song_maker/song_editing.h"

namespace brackwind {
namespace {

namespace layout = composer_layout;

constexpr int steps_per_beat = 4;

// The selected look is worked out from the state and not remembered by the button, so it also
// follows the song player, which sets the same field as it goes through the sequence.
void add_sheet_buttons(stage& stage, song_maker_state& state) {
    for (int sheet = 0; sheet < sheet_count; ++sheet) {
        stage
            .add<button>("song_maker_sheet", layout::sheet(sheet),
                         button_look{.caption = std::to_string(sheet + 1), .style = button_style::quiet},
                         [&state, sheet] { state.song_maker_sheet = sheet; })
            .selected_when([&state, sheet] { return state.song_maker_sheet == sheet; });
    }
}

void draw_cell(painter& paint, int track, int step, song_cell cell, bool held) {
    const rect face = layout::cell_face(track, step);
    // A cell with a note is covered by the instrument's box, and the plain ground below is drawn
    // for empty cells only.
    if (const auto written = note_in(cell))
        return draw_instrument_box(paint, face, written->instrument, song_maker_note_names[written->note],
                                   held);
    // Every other beat is lighter, so that the steps can be counted at a glance.
    const bool lighter = step / steps_per_beat % 2 == 0;
    // Whole division numbers the beats: steps 0 to 3 are beat 0 and get the lighter mix, steps 4
    // to 7 are beat 1 and get a mix of 0, and steps 8 to 11 are lighter again.
    paint.fill_round_rect(face, theme::corner,
                          theme::pressed(theme::card.mixed(theme::panel, lighter ? 0.45f : 0), held));
}

void add_cells(stage& stage, const song_maker_state& state, class_song& song) {
    for (int track = 0; track < track_count; ++track) {
        for (int step = 0; step < steps_per_sheet; ++step) {
            // There is one button for each track and step, not for each sheet. Both callbacks look
            // up the shown sheet when they run, so another sheet appears without rebuilding the
            // cells. Track and step are captured by copy because the loop variables are gone by
            // then.
            stage.add<painted_button>(
                "song_maker_cell", layout::cell(track, step),
                [&, track, step](painter& paint, rect, bool held) {
                    draw_cell(paint, track, step,
                              song.tracks[track][cell_number(state.song_maker_sheet, step)], held);
                },
                [&, track, step] { write_cell(song, state, track, step); });
        }
    }
}

}  // namespace

void add_sheet_panel(stage& stage, app_state& app, class_song& song) {
    // The callbacks below capture this reference and run after the function has returned, which
    // works because it names the object inside app and not a local copy.
    song_maker_state& state = app.song_maker_state;
    add_heading(stage, layout::sheet_heading, "SHEET");
    stage.add<button>("song_maker_copy", layout::copy, button_look{.caption = "Copy", .text_size = 14},
                      [&] { copy_sheet(song, state); });
    // Pasting replaces the whole shown sheet, and empty cells of the clipboard clear what was
    // there.
    stage.add<button>("song_maker_paste", layout::paste, button_look{.caption = "Paste", .text_size = 14},
                      [&] { paste_sheet(song, state); });
    add_sheet_player_buttons(stage, app, song);
    add_sheet_buttons(stage, state);
    add_cells(stage, state, song);
}

}  // namespace brackwind
