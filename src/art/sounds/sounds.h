// The app's own sound effects and instruments, synthesised on request and the same on every run.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace brackwind {

inline constexpr int effect_count = 52;
inline constexpr int instrument_count = 14;

// Mono, 16 bit, 44100 samples a second.
std::vector<std::int16_t> synthesize_effect(int row);  // row 0 and rows outside the table: empty

// A note is its instrument played faster, at the note's pitch ratio, from a take of its own: the
// instrument made slowed by that ratio, so that played at it the note keeps the instrument's length,
// vibrato and tremolo. One take for each note of the songs' two octaves.
inline constexpr int instrument_takes = 24;

struct instrument_take {
    std::vector<std::int16_t> samples;  // mono, 16 bit
    int rate = 0;                       // samples a second: less than the output's, as the note plays faster
};

// The take of the note nearest to `pitch` times as fast as C (1 to 3.78); -1 beyond the two octaves.
int take_of_pitch(double pitch);
// Empty outside the tables.
instrument_take synthesize_instrument(int number, int take);

// What the effect is, in two or three words ("Pistol shot"); "" for row 0.
std::string_view effect_description(int row);

}  // namespace brackwind
