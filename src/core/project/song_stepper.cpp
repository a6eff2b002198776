#include "core/project/song_stepper.h"

#include "core/project/system_tables.h"
#include "platform/base/table.h"

namespace brackwind {

song_beat song_stepper::advance(const class_song& song) {
    if (++step <= step_limit) return song_beat::none;
    step = 0;
    if (++position < steps_per_sheet) return song_beat::next_step;
    position = 0;
    if (++sheet < sequence_length && song.sequence[sheet] != empty_slot) return song_beat::next_slot;
    sheet = 0;
    return song_beat::start_again;
}

void load_notes(audio& output, const system_tables& tables, const class_song& song) {
    for (const auto& track : song.tracks) {
        for (const song_cell cell : track) {
            if (const auto held = note_in(cell))
                output.load(tables.instrument(held->instrument), song_maker_note_frequences[held->note]);
        }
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
