// The fixed tables that give meaning to the sound, instrument and note numbers which projects store.
// The font table is `system_fonts`, among the art.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "art/sounds/sounds.h"
#include "core/project/property.h"
#include "core/project/song.h"
#include "platform/audio/audio.h"
#include "platform/base/color.h"

namespace brackwind {

struct system_tables {
    system_tables();

    // A number outside the table gives the nearest row. Row 0 is silent.
    const sound& sound_in_row(int row) const;
    const sound& get_sound(const property_table& props, std::string_view key) const {
        return sound_in_row(props.whole(key, -1));
    }
    const sound& instrument(int number) const;

    // Makes every effect ready, so that none has to be made during a run. An instrument's notes are made as
    // the players of a song come to them (`prepare_step`), or when the song maker's keyboard first plays
    // them.
    void load_sound_group(audio& output) const;

    std::vector<sound> system_sounds;  // each under its display name
    std::vector<sound> system_song_sounds;
};

inline constexpr std::array<color, instrument_count> song_maker_sound_colors{{
    {92, 122, 98},
    {125, 87, 128},
    {136, 94, 79},
    {84, 109, 131},
    {153, 153, 0},
    {209, 103, 46},
    {41, 112, 163},
    {166, 91, 215},
    {51, 153, 204},
    {203, 203, 97},
    {229, 229, 229},
    {185, 185, 185},
    {131, 131, 131},
    {92, 92, 92},
}};

// Stored songs were composed with exactly these, so they are not computed.
inline constexpr std::array<double, note_count> song_maker_note_frequences{
    1,           1.05943508,  1.122424798, 1.189198486, 1.259909032, 1.334823988, 1.414172687, 1.498299125,
    1.58735619,  1.681764324, 1.781752857, 1.887704009, 1.999961778, 2.118908382, 2.244887819, 2.378358751,
    2.519779842, 2.669647976, 2.828383595, 2.996560028, 3.174750602, 3.363528647, 3.563543936, 3.775446241,
};

inline constexpr std::array<std::string_view, note_count> song_maker_note_names{
    "C",  "C^",  "D",  "D^",  "E",  "F",  "F^",  "G",  "G^",  "A",  "A^",  "B",
    "C2", "C^2", "D2", "D^2", "E2", "F2", "F^2", "G2", "G^2", "A2", "A^2", "B2",
};

}  // namespace brackwind
