// The 256 colours that colour properties name by number.
#pragma once

#include <array>

#include "platform/base/color.h"
#include "platform/base/table.h"

namespace brackwind {

inline constexpr int black_entry = 0;
inline constexpr int white_entry = 233;

struct color_palette {
    std::array<color, 256> entries{};

    // A number outside the palette gives the nearest entry.
    constexpr color operator[](int entry) const { return nearest_row(entries, entry); }
};

// A cube of six steps to a channel, eighteen greys, and black for the rest.
constexpr color_palette create_color_palette() {
    color_palette made;
    for (int n = 0; n < 216; ++n) made.entries[n] = color::rgb(n / 36 * 51, n / 6 % 6 * 51, n % 6 * 51);
    for (int k = 0; k < 18; ++k) made.entries[216 + k] = color::rgb(15 * k, 15 * k, 15 * k);
    return made;
}

}  // namespace brackwind
