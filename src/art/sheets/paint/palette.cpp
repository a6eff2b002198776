/*
 * Holds one constant set of named colours and a finish for each stock set, and hands out the one
 * asked for by reference.
 */
#include "art/sheets/paint/palette.h"

namespace brackwind::sheet_art {
namespace {

// The three palettes name the same members in the same order. The language wants them in the order
// of their declaration, and a member left out would silently take its default, so a new colour
// belongs in all three.
constexpr palette general{
    .set = stock_set::general,
    .style = finish::banded,
    .steel = color::hex(0x9aa6ba),
    .iron = color::hex(0x4c5468),
    .gold = color::hex(0xf0b428),
    .wood = color::hex(0xa8682f),
    .stone = color::hex(0x8d909c),
    .leaf = color::hex(0x3f9e3a),
    .paper = color::hex(0xe9e2cf),
    .red = color::hex(0xd8382f),
    .blue = color::hex(0x3580e0),
    .green = color::hex(0x45c04e),
    .violet = color::hex(0xa04ee0),
    .glow = color::hex(0xffe066),
    .fire = color::hex(0xff8a1e),
    .hand = color::hex(0xe5a276),
    .sleeve = color::hex(0x3a68b8),
    .uniform = color::hex(0x5c8a3a),
    .armour = color::hex(0x7a5a38),
    .face = color::hex(0xe8a87c),
    .hide = color::hex(0x8450c0),
    .belly = color::hex(0xd098c8),
    .blood = color::hex(0xa8141e),
};

// Some members share a value here, `sleeve` with `uniform` and `armour` with `face`, so changing
// one of a pair parts them. `fire` is blue in this set, so a picture should not count on it being
// warm.
constexpr palette scifi{
    .set = stock_set::scifi,
    .style = finish::banded,
    .steel = color::hex(0xa4b4c8),
    .iron = color::hex(0x414c66),
    .gold = color::hex(0xf2bc2a),
    .wood = color::hex(0x5f7594),
    .stone = color::hex(0x6f6888),
    .leaf = color::hex(0x1fa898),
    .paper = color::hex(0xdae4ee),
    .red = color::hex(0xee3a52),
    .blue = color::hex(0x2f8cf4),
    .green = color::hex(0x4ee06a),
    .violet = color::hex(0xc04cf0),
    .glow = color::hex(0x3ce6f4),
    .fire = color::hex(0x38b4ff),
    .hand = color::hex(0xe08a3c),
    .sleeve = color::hex(0xc4cedc),
    .uniform = color::hex(0xc4cedc),
    .armour = color::hex(0x39425c),
    .face = color::hex(0x39425c),
    .hide = color::hex(0x62b43a),
    .belly = color::hex(0xc0dc6a),
    .blood = color::hex(0x8a30c0),
};

// The only smooth set. On a canvas with that finish, shading keeps its fractions instead of being
// rounded to bands, and the outline is mixed less deeply into shadow, 0.7 against 0.85.
constexpr palette scanned{
    .set = stock_set::scanned,
    .style = finish::smooth,
    .steel = color::hex(0x8f9498),
    .iron = color::hex(0x45474b),
    .gold = color::hex(0xbf9a40),
    .wood = color::hex(0x7d5a3a),
    .stone = color::hex(0x84817a),
    .leaf = color::hex(0x4c6a30),
    .paper = color::hex(0xcfc9ba),
    .red = color::hex(0xa3352b),
    .blue = color::hex(0x3f6494),
    .green = color::hex(0x56884a),
    .violet = color::hex(0x6e4a86),
    .glow = color::hex(0xf4dc9a),
    .fire = color::hex(0xf08428),
    .hand = color::hex(0xc4916f),
    .sleeve = color::hex(0x555b3c),
    .uniform = color::hex(0x77724f),
    .armour = color::hex(0x3e4034),
    .face = color::hex(0x50534e),
    .hide = color::hex(0x6b5646),
    .belly = color::hex(0xa08c72),
    .blood = color::hex(0x701512),
};

}  // namespace

// A set that is neither of the two tested gets `scanned`, so a newly added one would do so without
// notice. The reference stays valid throughout the program, as the palettes are constants of this
// namespace.
const palette& palette_of(stock_set set) {
    return set == stock_set::general ? general : set == stock_set::scifi ? scifi : scanned;
}

}  // namespace brackwind::sheet_art
