// The two files in which an installed game remembers how far it has been played.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/files/files.h"

namespace brackwind {

// The level progress file is one line: the highest level index finished so far.
inline constexpr int new_game_progress = 1;

// Nothing when the file is missing. A damaged one counts as a new game's.
std::optional<int> read_level_progress(const path& file);
outcome write_level_progress(const path& file, int level_index);

// Lives, health, score, then the five slots' enabled, reserve and loaded values; the rest is not used.
using carried_state_row = std::array<int, 35>;
// Row r is the state with which the level selector starts the level of index r.
using carried_state_grid = std::vector<carried_state_row>;

// The carried state file is one line: ";" ends each row, and "," stands between its numbers.
// A file that is missing or damaged has no rows.
carried_state_grid read_carried_state(const path& file);
outcome write_carried_state(const path& file, const carried_state_grid& grid);

}  // namespace brackwind
