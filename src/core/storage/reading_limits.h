// How much of a folder's files is read. A few bytes from a stranger can ask for a great deal of memory and
// time, so a game ends far beyond what anybody builds by hand. A project is never cut.
#pragma once

#include <cstddef>
#include <limits>

namespace brackwind {

struct reading_limits {
    static constexpr std::size_t endless = std::numeric_limits<std::size_t>::max();

    std::size_t list_entries = endless;    // of each list: object types, levels, songs and models
    std::size_t property_lines = endless;  // of one record
    std::size_t property_line_bytes = endless;
    std::size_t blocks = endless;     // of all models together
    std::size_t instances = endless;  // of all levels together

    // Of one level. Segments are baked once; the others are looked at in every frame.
    std::size_t segments = endless;
    std::size_t opponents = endless;
    std::size_t other_actors = endless;
};

inline constexpr reading_limits game_limits{
    .list_entries = 2'000,
    .property_lines = 1'000,
    .property_line_bytes = 4'096,
    .blocks = 0xffff,  // each has a file, and a pack holds no more files than this
    .instances = 1'500'000,
    .segments = 100'000,
    .opponents = 2'000,
    .other_actors = 20'000,
};

}  // namespace brackwind
