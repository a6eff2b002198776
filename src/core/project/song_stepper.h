// Keeps the time of a song, frame by frame: for the composer's two players and for a level's music.
#pragma once

#include <utility>

#include "core/project/song.h"

namespace brackwind {

class audio;
struct system_tables;

// What a frame has brought. All but `none` are a step that is due to be sounded.
enum class song_beat {
    none,
    next_step,
    next_slot,    // the first step of the sequence's following slot
    start_again,  // the sequence has run out: the first step of slot 0
};

struct song_stepper {
    // The tempo is read only here.
    explicit song_stepper(const class_song& song) : step_limit(15 - 5 * song.valid_tempo()) {}

    // Counts one frame. The sequence is read as it stands now, so it may be edited meanwhile.
    song_beat advance(const class_song& song);
    // The slot and the step within the sheet of the next step that `advance` will bring, as the sequence
    // stands now.
    std::pair<int, int> coming(const class_song& song) const;

    int step_limit;     // a step lasts one frame more than this
    int step = 0;       // frames since the last step
    int position = -1;  // the step last reached within the sheet
    int sheet = 0;      // the slot of the sequence
};

// Makes the samples of one note of a step whose samples are not made yet, if there is one: called by a
// player each frame for the step that comes next, so that no step has to make its notes, and no frame
// makes more than one. A step lasts six frames or more, and holds three notes at most.
void prepare_step(audio& output, const system_tables& tables, const class_song& song, int sheet,
                  int position);

// Starts the notes of one step of a sheet, the first track first. They stand at the origin.
void sound_step(audio& output, const system_tables& tables, const class_song& song, int sheet, int position);

}  // namespace brackwind
