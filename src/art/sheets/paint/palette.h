// The colours in which each stock set paints the shapes that all three share.
#pragma once

#include <array>

#include "art/sheets/paint/canvas.h"
#include "art/sheets/stock_sheets.h"

namespace brackwind::sheet_art {

struct palette {
    stock_set set;
    finish style;

    color steel, iron, gold, wood, stone, leaf, paper;
    color red, blue, green, violet;
    // Lamps and sights; flames and shots.
    color glow, fire;
    // The player's hand and arm.
    color hand, sleeve;
    // The enemy.
    color uniform, armour, face;
    // The monster.
    color hide, belly, blood;

    bool is_scifi() const { return set == stock_set::scifi; }
    // In the order of the keys and their doors.
    std::array<color, 3> key_colors() const { return {red, blue, gold}; }
};

const palette& palette_of(stock_set set);

inline constexpr color soot = color::hex(0x17131f);

// Paints one of the things in a table of tiles.
using tile_painter = void (*)(canvas&, const palette&);

}  // namespace brackwind::sheet_art
