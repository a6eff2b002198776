/*
 * Edits the song in memory for the composer's panels; nothing here saves it. Each track is one
 * long row of cells holding its sheets, and cell_number finds where a step of the shown sheet lies
 * in it, so writing, copying and pasting all agree on the place. The sequence holds sheet numbers
 * counted from 0, or empty_slot.
 */
#include "song_maker/song_editing.h"

#include <algorithm>

namespace brackwind {

void write_cell(class_song& song, const song_maker_state& state, int track, int step) {
    song.tracks[track][cell_number(state.song_maker_sheet, step)] =
        state.song_maker_sound ? song_note{*state.song_maker_sound, state.song_maker_note}.cell()
                               : empty_cell;
}

void copy_sheet(const class_song& song, song_maker_state& state) {
    for (int track = 0; track < track_count; ++track) {
        std::copy_n(song.tracks[track].begin() + cell_number(state.song_maker_sheet, 0), steps_per_sheet,
                    state.song_maker_tracks[track].begin());
    }
}

void paste_sheet(class_song& song, const song_maker_state& state) {
    for (int track = 0; track < track_count; ++track) {
        std::ranges::copy(state.song_maker_tracks[track],
                          song.tracks[track].begin() + cell_number(state.song_maker_sheet, 0));
    }
}

void shift_slot(class_song& song, int slot, int change) {
    std::uint8_t& entry = song.sequence[slot];
    // An empty slot counts as -1, one below sheet 0. Raising it gives 0, lowering sheet 0 gives -1
    // and so empties the slot, and raising the last sheet is cut back to that sheet.
    const int sheet = std::min((entry == empty_slot ? -1 : entry) + change, sheet_count - 1);
    entry = sheet < 0 ? empty_slot : static_cast<std::uint8_t>(sheet);
}

class_song& clone_song(project_store& store, const class_song& source) {
    class_song& clone = insert_after(store.songs, source, store.make_song());
    // Only these three fields are copied; the name stays as make_song set it.
    clone.tracks = source.tracks;
    clone.sequence = source.sequence;
    clone.tempo = source.tempo;
    return clone;
}

}  // namespace brackwind
