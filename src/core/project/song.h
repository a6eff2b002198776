// A song: three tracks of sixteen sheets of sixteen steps, and the order in which the sheets are played.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/project/records.h"

namespace brackwind {

inline constexpr int track_count = 3;
inline constexpr int sheet_count = 16;
inline constexpr int steps_per_sheet = 16;
inline constexpr int sequence_length = 16;
inline constexpr int note_count = 24;

// A cell holds instrument * 24 + note.
using song_cell = std::uint16_t;
inline constexpr song_cell empty_cell = 9999;
inline constexpr std::uint8_t empty_slot = 255;

struct song_note {
    int instrument = 0;
    int note = 0;

    song_cell cell() const { return static_cast<song_cell>(instrument * note_count + note); }
};

// Nothing for an empty cell, and for one that names no instrument.
std::optional<song_note> note_in(song_cell cell);

// Where a step of a sheet lies in a track.
constexpr int cell_number(int sheet, int step) {
    return sheet * steps_per_sheet + step;
}

struct class_song : mortal {
    explicit class_song(uid id);

    // The sheet in a slot of the sequence; nothing when the slot is empty or names no sheet.
    std::optional<int> sheet_in(int slot) const;
    // 0, 1 or 2, whatever is stored.
    int valid_tempo() const;

    uid UID;
    std::string name;
    std::array<std::array<song_cell, sheet_count * steps_per_sheet>, track_count> tracks{};
    std::array<std::uint8_t, sequence_length> sequence{};
    int tempo = 1;
};

}  // namespace brackwind
