// Where the composer's controls stand.
#pragma once

#include <array>

#include "art/sounds/sounds.h"
#include "core/project/song.h"
#include "platform/base/geometry.h"

namespace brackwind::composer_layout {

constexpr rect instrument(int number) {
    constexpr std::array<float, instrument_count> lefts{8,   65,  123, 180, 237, 294, 352,
                                                        409, 466, 523, 638, 695, 752, 809};
    return rect::spanning(lefts[number], 70, lefts[number] + 47, 114);
}
inline constexpr rect silence = rect::spanning(876, 70, 952, 114);

inline constexpr float piano_top = 124;

constexpr bool is_black_key(int note) {
    const int in_octave = note % 12;
    return in_octave == 1 || in_octave == 3 || in_octave == 6 || in_octave == 8 || in_octave == 10;
}

// A white key is played on the part that lies in front of the black ones.
constexpr rect key(int note) {
    constexpr std::array<float, note_count> lefts{0,   46,  70,  115, 138, 207, 252, 275, 321, 344, 389, 413,
                                                  481, 526, 550, 595, 618, 687, 732, 755, 801, 824, 869, 893};
    const float left = lefts[note];
    if (is_black_key(note)) return rect::spanning(left, piano_top, left + 44, 178);
    return rect::spanning(left, 180, note == 0 ? 67 : left + 66, 229);
}

inline constexpr rect sheet_heading = rect::spanning(25, 245, 150, 269);
inline constexpr rect copy = rect::spanning(159, 245, 224, 269);
inline constexpr rect paste = rect::spanning(235, 245, 300, 269);
inline constexpr rect play_sheet = rect::spanning(849, 245, 890, 270);
inline constexpr rect stop_sheet = rect::spanning(907, 245, 948, 270);

// Columns are 58.5 apart, so every other one begins and ends midway through a pixel, which is left out.
constexpr rect in_column(int column, float length, float top, float bottom) {
    const float left = 25 + 58.5f * column;
    const float spare = column % 2 == 0 ? 0 : 0.5f;
    return rect::spanning(left + spare, top, left + length - spare, bottom);
}

constexpr rect sheet(int number) {
    return in_column(number, 54, 277, 309);
}

inline constexpr std::array<float, track_count> track_tops{326, 369, 410};
inline constexpr std::array<float, track_count> track_bottoms{365, 407, 450};

constexpr rect cell(int track, int step) {
    return in_column(step, 58, track_tops[track], track_bottoms[track]);
}
// What is drawn of a cell or a column: as wide as the sheet button above it.
constexpr rect cell_face(int track, int step) {
    return in_column(step, 54, track_tops[track], track_tops[track] + 38);
}
constexpr rect step_column(int step) {
    return in_column(step, 54, track_tops.front(), track_bottoms.back()).inset(-2);
}

inline constexpr rect sequence_heading = rect::spanning(25, 476, 380, 504);
inline constexpr std::array<rect, 3> tempos{rect::spanning(392, 476, 460, 504),
                                            rect::spanning(465, 476, 533, 504),
                                            rect::spanning(539, 476, 607, 504)};
inline constexpr rect play_song = rect::spanning(851, 475, 892, 500);
inline constexpr rect stop_song = rect::spanning(911, 475, 952, 500);

constexpr rect in_slot(int slot, float top, float bottom) {
    return rect::spanning(60.0f * slot, top, 60.0f * slot + 59, bottom);
}
constexpr rect slot_raiser(int slot) {
    return in_slot(slot, 511, 562);
}
constexpr rect slot_lowerer(int slot) {
    return in_slot(slot, 571, 640);
}
constexpr rect slot_face(int slot) {
    return in_slot(slot, 511, 635).inset(3, 0);
}
constexpr rect slot_number(int slot) {
    return in_slot(slot, 553, 590).inset(3, 0);
}

}  // namespace brackwind::composer_layout
