/*
 * Turns frames into steps of a song and steps into sounds. `advance` moves the counters and
 * reports a beat, `coming` foretells where the next beat lands without moving them, and
 * `prepare_step` and `sound_step` read that step's cell in each track. The stepper's `sheet`
 * counts slots of the sequence, while those two functions take a sheet number, so `sheet_in` has
 * to translate between them.
 */
#include "core/project/song_stepper.h"

#include "core/project/system_tables.h"
#include "platform/base/table.h"

namespace brackwind {

song_beat song_stepper::advance(const class_song& song) {
    // At tempo 1 the limit is 10: ten calls return `none` and the eleventh brings the step.
    if (++step <= step_limit) return song_beat::none;
    step = 0;
    if (++position < steps_per_sheet) return song_beat::next_step;
    position = 0;
    // The range test guards the read. The first empty slot ends the song, so filled slots after a
    // gap are not reached.
    if (++sheet < sequence_length && song.sequence[sheet] != empty_slot) return song_beat::next_slot;
    sheet = 0;
    return song_beat::start_again;
}

std::pair<int, int> song_stepper::coming(const class_song& song) const {
    if (position + 1 < steps_per_sheet) return {sheet, position + 1};
    const int next = sheet + 1;
    return {next < sequence_length && song.sequence[next] != empty_slot ? next : 0, 0};
}

void prepare_step(audio& output, const system_tables& tables, const class_song& song, int sheet,
                  int position) {
    for (const auto& track : song.tracks) {
        const song_cell* cell = find_row(track, cell_number(sheet, position));
        const auto held = note_in(cell ? *cell : empty_cell);
        if (held && output.load(tables.instrument(held->instrument), song_maker_note_frequences[held->note]))
            return;
    }
}

void sound_step(audio& output, const system_tables& tables, const class_song& song, int sheet, int position) {
    for (const auto& track : song.tracks) {
        const song_cell* cell = find_row(track, cell_number(sheet, position));
        if (const auto held = note_in(cell ? *cell : empty_cell))
            output.play(tables.instrument(held->instrument), song_maker_note_frequences[held->note],
                        sound_place{});
    }
}

}  // namespace brackwind
