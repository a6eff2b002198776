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
// The samples of a note to be played `pitch` times as fast as they are (1 to 3.78). Each lasts `pitch`
// times as long as the note at 1, so that played at its pitch every note keeps the instrument's length,
// vibrato and tremolo. Empty outside the table and below 1.
std::vector<std::int16_t> synthesize_instrument(int number, double pitch = 1);

// What the effect is, in two or three words ("Pistol shot"); "" for row 0.
std::string_view effect_description(int row);

}  // namespace brackwind
