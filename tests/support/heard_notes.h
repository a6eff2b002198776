// What the app plays, frame by frame.
#pragma once

#include <tuple>

#include "support/test_app.h"

namespace brackwind {

// The frame, counted from 1; the instrument; the note.
using heard_note = std::tuple<int, int, int>;

// Runs the app for a while and lists the notes that it starts. Sound effects are left out.
inline std::vector<heard_note> listen(test_app& app, int frames) {
    const auto& instruments = app.state().system_tables.system_song_sounds;
    const auto& pitches = song_maker_note_frequences;
    std::vector<heard_note> heard;
    app.take_sounds();
    for (int frame = 1; frame <= frames; ++frame) {
        app.wait(1);
        for (const started_sound& started : app.take_sounds()) {
            const auto instrument = std::ranges::find(instruments, started.name, &sound::name);
            if (instrument == instruments.end()) continue;
            heard.emplace_back(frame, instrument - instruments.begin(),
                               std::ranges::find(pitches, started.pitch) - pitches.begin());
        }
    }
    return heard;
}

}  // namespace brackwind
