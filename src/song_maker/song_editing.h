// What the composer does to a song.
#pragma once

#include "core/project/project_store.h"
#include "core/state/editor_states.h"

namespace brackwind {

// Writes the selected instrument and note into the shown sheet; silence empties the cell.
void write_cell(class_song& song, const song_maker_state& state, int track, int step);

// Between the shown sheet and the clipboard, all three tracks at once.
void copy_sheet(const class_song& song, song_maker_state& state);
void paste_sheet(class_song& song, const song_maker_state& state);

// Moves a slot of the sequence by `change` along the row: empty, sheet 0, ..., sheet 15. It stops at the
// ends.
void shift_slot(class_song& song, int slot, int change);

// Lists a song of the same notes, sequence and tempo right after `source`. Its title is its own id.
class_song& clone_song(project_store& store, const class_song& source);

}  // namespace brackwind
