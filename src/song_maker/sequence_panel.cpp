// The composer's tempo buttons and the sixteen slots of the sequence.
#include "core/ui/picture.h"
#include "song_maker/composer_layout.h"
#include "song_maker/composer_panels.h"
#include "song_maker/preview_players.h"
#include "song_maker/song_editing.h"

namespace brackwind {
namespace {

namespace layout = composer_layout;

void add_tempo_buttons(stage& stage, class_song& song) {
    // The place of a caption in this list is the tempo that gets stored: Slow is 0, Mid is 1 and
    // Fast is 2. Reordering the captions would change what existing songs show.
    for (int tempo = 0; const char* caption : {"Slow", "Mid", "Fast"}) {
        stage
            .add<button>("song_maker_tempo", layout::tempos[tempo],
                         button_look{.caption = caption, .text_size = 14},
                         [&song, tempo] { song.tempo = tempo; })
            .selected_when([&song, tempo] { return song.valid_tempo() == tempo; });
        // The callbacks above hold copies of the counter, so counting on does not alter the
        // buttons already made.
        ++tempo;
    }
}

void draw_slots(painter& paint, const class_song& song) {
    for (int slot = 0; slot < sequence_length; ++slot) {
        paint.fill_round_rect(layout::slot_face(slot), theme::corner, theme::card);
        if (song.sequence[slot] == empty_slot) continue;
        // Sheets are stored from 0 but shown from 1, so an entry of 0 reads "1", like the caption
        // of its sheet button.
        paint.draw_label(std::to_string(song.sequence[slot] + 1), layout::slot_number(slot),
                         theme::title.sized(24).centred());
    }
}

// The arrow above a slot's number, or the one below it.
void draw_slot_arrow(painter& paint, int slot, bool raises, bool held) {
    const rect face = layout::slot_face(slot);
    const rect number = layout::slot_number(slot);
    // Each arrow gets what the number leaves free on its side. With a face from y 100 to 190 and a
    // number from 130 to 160, the upper part runs from 100 to 130 and the lower one from 160 to
    // 190.
    const rect part = raises ? rect{face.x, face.y, face.w, number.y - face.y}
                             : rect{face.x, number.bottom(), face.w, face.bottom() - number.bottom()};
    if (held) paint.fill_round_rect(part, theme::corner, theme::pressed(theme::card));
    draw_icon(paint, raises ? icon::chevron_up : icon::chevron_down, part.centre(), 26,
              held ? white : theme::grey);
}

void add_slot_arrow(stage& stage, class_song& song, int slot, bool raises) {
    // The painter ignores the rectangle it is handed: the touch area comes from slot_raiser or
    // slot_lowerer, while the look is fitted to the slot's face. The callback needs no test for
    // the ends of the range, since shift_slot stops there itself.
    stage.add<painted_button>(
        raises ? "song_maker_slot_up" : "song_maker_slot_down",
        raises ? layout::slot_raiser(slot) : layout::slot_lowerer(slot),
        [slot, raises](painter& paint, rect, bool held) { draw_slot_arrow(paint, slot, raises, held); },
        [&song, slot, raises] { shift_slot(song, slot, raises ? 1 : -1); });
}

}  // namespace

void add_sequence_panel(stage& stage, app_state& app, class_song& song) {
    add_heading(stage, layout::sequence_heading, "SEQUENCE");
    add_tempo_buttons(stage, song);
    add_song_player_buttons(stage, app, song);
    // A single picture draws all the slots from the song each time it is painted, so a shifted
    // slot shows its new number without being told.
    stage.add<picture>("song_maker_slots", [&song](painter& paint) { draw_slots(paint, song); });
    for (int slot = 0; slot < sequence_length; ++slot) {
        add_slot_arrow(stage, song, slot, true);
        add_slot_arrow(stage, song, slot, false);
    }
}

}  // namespace brackwind
