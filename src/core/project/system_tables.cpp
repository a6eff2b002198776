/*
 * Builds both sound tables in the constructor and afterwards looks sounds up by number. An entry
 * holds a function that synthesises samples, not the samples, so nothing is synthesised while the
 * tables are built. Lookups return references into the vectors, which must therefore not change
 * size while a result is in use.
 */
#include "core/project/system_tables.h"

#include "platform/base/table.h"

namespace brackwind {
namespace {

// A name's position is the number handed to `synthesize_effect`, so moving a name would put it on
// another sound.
constexpr std::array<const char*, effect_count> sound_names{
    "No sound",   "Muzzoof",    "Nonkuck",   "Clidiotblub", "Folt",      "Brum",       "Flolphnit",
    "Flelch",     "Fluzzug",    "Belchok",   "Flomphelch",  "Bluntok",   "Woozpelch",  "Joronumph",
    "Mubankle",   "Groog",      "Funbe",     "Hunph",       "Bumpdip",   "Munbumph",   "Boklunk",
    "Nunt",       "Momphub",    "Hobook",    "Mubboog",     "Porgdoof",  "Doozunph",   "Bruzzfumble",
    "Wooghead",   "Bob",        "Duzz",      "Dooz",        "Goronbum",  "Poof",       "Blumb",
    "Mun",        "Dumthimble", "Glung",     "Norkflong",   "Koofrolph", "Thoocheese", "Joronbeef",
    "Blidiotorg", "Flunphnumb", "Mumbong",   "Bolphdelch",  "Jonk",      "Thormguzz",  "Gobfruck",
    "Hookfumble", "Klubbong",   "Guckpomph",
};

}  // namespace

system_tables::system_tables() {
    for (int row = 0; row < effect_count; ++row) {
        // `row` is captured by value because the function outlives the loop.
        system_sounds.push_back({sound_names[row], [row] { return synthesize_effect(row); }});
    }
    for (int number = 0; number < instrument_count; ++number) {
        system_song_sounds.push_back({.name = "instrument " + std::to_string(number),
                                      .take_of = take_of_pitch,
                                      .make_take = [number](int take) {
                                          instrument_take made = synthesize_instrument(number, take);
                                          return recording{std::move(made.samples), made.rate};
                                      }});
    }
}

// `get_sound` passes -1 as its fallback, which the nearest-row rule turns into the silent row 0.
const sound& system_tables::sound_in_row(int row) const {
    return nearest_row(system_sounds, row);
}

const sound& system_tables::instrument(int number) const {
    return nearest_row(system_song_sounds, number);
}

void system_tables::load_sound_group(audio& output) const {
    output.load(system_sounds);
    output.load(system_song_sounds);
}

}  // namespace brackwind
