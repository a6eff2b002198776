/*
 * Decodes note cells and reads a song's sequence and tempo so that numbers out of range give
 * nothing or the nearest valid value.
 */
#include "core/project/song.h"

#include <algorithm>

#include "art/sounds/sounds.h"
#include "platform/base/table.h"

namespace brackwind {

// A cell is the instrument times note_count, plus the note.
std::optional<song_note> note_in(song_cell cell) {
    if (cell >= instrument_count * note_count) return std::nullopt;
    return song_note{cell / note_count, cell % note_count};
}

class_song::class_song(uid id) : UID(std::move(id)), name(UID.text()) {
    for (auto& track : tracks) track.fill(empty_cell);
    sequence.fill(empty_slot);
    sequence[0] = 0;
}

std::optional<int> class_song::sheet_in(int slot) const {
    const std::uint8_t* sheet = find_row(sequence, slot);
    if (!sheet || *sheet >= sheet_count) return std::nullopt;
    return *sheet;
}

int class_song::valid_tempo() const {
    // A tempo of 7 reads as 2; the stored one is left alone.
    return std::clamp(tempo, 0, 2);
}

}  // namespace brackwind
