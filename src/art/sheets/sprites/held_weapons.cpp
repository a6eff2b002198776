// Weapons as the player sees them. The tile stands right of the screen's centre and below it, so they point
// up and to the left, and the arms leave by the lower edge only: any other edge would show as a cut.
#include "art/sheets/sprites/sprites.h"

namespace brackwind::sheet_art {
namespace {

// Kept apart from the hand so that the slide can move back while the grip stays where it is.
constexpr pixel_grid pistol_slide = R"(
    .44.............
    d2*dc...........
    ceeddcc.........
    bceddddc........
    bbceddddcc......
    abbceddddcc.....
    1a*bcedd44cc44..
    21a*bced32cc32..
    .21a*bce222222b.
    ..21abbceeeeedd.
    ...21abbdcccccb.
    ....21bkcc44cbb.
    ......akbc32bba.
    .......kbb21baa.
    ........aa11aaa.)";

// Stamped at row 15, its 19 rows run two past the lower edge of the tile. That spare lets the last
// frame lift the pistol by a pixel without showing the end of the sleeve.
constexpr pixel_grid pistol_hand = R"(
    ..332...............
    ..3.32..............
    ..3..32.............
    ..2.ss22............
    ...sttsr21111111r...
    ..pqsttsr2334321sr..
    .ssrprstsr23321ssrq.
    .srrqprstsr221sssrq.
    .qpppqprsssrrsttsrrq
    .ssrrqqprssssttssrrq
    .rrqqqqprsssssssrrqq
    ..pppppqprsssssrrrq.
    ..ssrrqqprrrrrrrqqp.
    ...rqqqppqrrrrqqqp..
    .......mnnnnnmmmll..
    .......lmmmmmmllll..
    .......nnnnmmmmmlll.
    .......nnnmmmmmmmll.
    .......nnnmmmmmmmll.)";

// Its 29 rows, stamped at row 3, end exactly on the last row of the tile, so the gun may only be
// kicked down.
constexpr pixel_grid gun_barrel = R"(
    ..*.....................
    .d*c....................
    beddc...................
    abedcb..................
    kabedcb.................
    3kabedcb................
    23kabedcb...............
    .23kabeddcb.............
    ..23kabeddcb............
    ...23kabeddcb...........
    ....23kabeddcb..........
    .....23kabeddc44........
    ......23kabed4*43.......
    .......23ka5554443......
    ........2k335544443.....
    ........k23335422443....
    ........k223335422443...
    .........1223335422443..
    .........12*23335444443.
    .........112*2333555543.
    ..........112*223444332.
    ...........112222kkkk21.
    ............1122kxxwvuk.
    .............11kwxxwvvu.
    ...............vwxxwwvvu
    ...............uwwxwwvvu
    ...............uvwxxwwvu
    ................vwwxwwvu
    ................uvwxxwvu)";

constexpr pixel_grid pump_hand = R"(
    ....xw.........
    ...wxvw........
    ...vwxvw.......
    ...uvwxvw......
    ..ssuvwxvw.....
    .sttrpvwxvw....
    .stsrpsswxvw...
    .stsrpstsrxv...
    .stssrpsrpss...
    sstssrqpppsrq..
    sttsssrrqpqqp..
    sttsssrrqqpp...
    sstsssrrqqp....
    .ssssrrqqp.....
    nnnnnmmlll.....
    mmmmmmlll......
    nnnnmmmll......
    nnnmmmmll......
    nnnmmmll.......
    nnmmmmll.......
    nnmmmll........
    nnmmmll........)";

// What changes from one frame of a shot to the next; the defaults describe the weapon at rest.
struct shot_frame {
    // Moves the weapon together with its hand and flash.
    point kick;
    // Radius of the flash at the muzzle, 0 for none.
    float flash = 0;
    // How far the slide or the pump is drawn back.
    float action = 0;
    // Whether the spent case is seen in the air beside the weapon.
    bool throws_case = false;
};

void spent_case(canvas& c, const palette& p, point at) {
    c.limb(at, at + point{2, -1.5f}, 1.1f, 1.1f, p.is_scifi() ? p.glow : p.gold);
}

// The grids of both firearms share one set of letters, so a letter must mean the same material in
// all four.
void stamp_part(canvas& c, const palette& p, point corner, pixel_grid part) {
    c.stamp(corner, part,
            {{"abcde", shade(p.steel, -0.6f)},
             {"12345", p.iron},
             {"uvwxy", p.wood},
             {"pqrst", shade(p.hand, -0.6f)},
             {"lmn", p.sleeve},
             {"*", p.is_scifi() ? p.glow : p.gold},
             {"k", soot}});
}

void blade(canvas& c, const palette& p) {
    const color metal = p.is_scifi() ? p.glow : p.steel;
    // The dark shape is the whole blade. The light one shares its tip and its lower left side but
    // stops short on the right, which leaves a dark strip there.
    c.patch({{7, 2}, {13, 6}, {20.5f, 16}, {16, 20}, {9, 10}}, shade(metal, -0.7f));
    c.patch({{7, 2}, {11.5f, 8.5f}, {18, 18}, {16, 20}, {9, 10}}, shade(metal, 1.4f));
    c.line({{13, 9}, {18, 16}}, shade(metal, -1.8f));
    c.limb({19, 19}, {24, 27}, 2, 2, shade(p.wood, -1));
    c.limb({14.5f, 21}, {22, 15.5f}, 1.2f, 1.2f, p.is_scifi() ? p.steel : p.gold);
}

}  // namespace

void paint_held_pistol(canvas& c, const palette& p, int index) {
    // At rest, fired, slide back with a smaller flash and the case out, then a slight lift before
    // rest.
    constexpr std::array<shot_frame, 4> frames{{{}, {{1, 1}, 8}, {{1, -1}, 4.5f, 1, true}, {{0, -1}}}};
    const shot_frame& frame = frames.at(index);
    c.place({.shift = frame.kick});
    // The flash goes first, so the barrel and slide lie over it.
    if (frame.flash > 0) paint_flash(c, {8, 7}, frame.flash, p.fire);
    c.limb({10, 9}, {17, 17}, 1.6f, 1.8f, p.iron);
    stamp_part(c, p, {9, 15}, pistol_hand);
    // The weapon lies on a diagonal, so drawing the slide back moves it equally right and down:
    // from 8, 5 to 9, 6 in frame 2.
    stamp_part(c, p, {8 + frame.action, 5 + frame.action}, pistol_slide);
    if (frame.throws_case) spent_case(c, p, {23, 6});
    c.outline();
}

void paint_held_gun(canvas& c, const palette& p, int index) {
    constexpr std::array<shot_frame, 4> frames{{{}, {{2, 4}, 8}, {{1, 3}, 5}, {{0, 2}, 0, 2, true}}};
    const shot_frame& frame = frames.at(index);
    c.place({.shift = frame.kick});
    if (frame.flash > 0) paint_flash(c, {6.5f, 4.5f}, frame.flash, p.fire);
    // The pump hand goes under the barrel and slides along it, from 3, 10 to 5, 12 in the last
    // frame.
    stamp_part(c, p, {3 + frame.action, 10 + frame.action}, pump_hand);
    stamp_part(c, p, {5, 3}, gun_barrel);
    if (p.is_scifi()) {
        for (const point coil : {point{8, 10}, {11, 13}}) c.line({coil, coil + point{3, -3}}, p.glow, 1.5f);
    }
    if (frame.throws_case) spent_case(c, p, {25, 11});
    c.outline();
}

void paint_held_knife(canvas& c, const palette& p, int index) {
    constexpr point wrist{22, 28};
    // At rest, drawn back, and two cuts. The turns are about the wrist, so the blade swings on the
    // end of the arm.
    constexpr std::array<placement, 4> frames{
        {{{0, 0}}, {{0, 4}, 24, wrist}, {{-1, -2}, -9, wrist}, {{4, 1}, -22, wrist}}};
    const placement& frame = frames.at(index);
    // The arm takes the shift but not the turn, or it would swing away from the lower edge.
    c.place({.shift = frame.shift});
    c.limb({22.5f, 26}, {23, 32}, 3.6f, 3.6f, shade(p.hand, -0.5f));
    // The sleeve reaches to row 36, four past the tile, which covers the lift of two in frame 2.
    c.column({18, 30, 10, 6}, p.sleeve);
    // From here on the turn counts too, for blade and fist together.
    c.place(frame);
    blade(c, p);
    c.ball({22.5f, 24.5f}, 4.8f, 4.6f, p.hand);
    for (const point knuckle : {point{20, 27.5f}, {18.5f, 25.3f}, {17.2f, 23}})
        c.limb(knuckle, knuckle + point{2.5f, -1.5f}, 1.5f, 1.5f, p.hand);
    c.limb({25, 23}, {21.5f, 19.5f}, 2, 1.5f, p.hand);
    // Before the trail, not after it as elsewhere, so that the trail gets no outline.
    c.outline();

    // The trail of the cut.
    c.place({});
    const color trail = p.is_scifi() ? p.glow.mixed(white, 0.6f) : white;
    // The trails are given in places of the tile, one for each cut; frames 0 and 1 have none.
    if (index == 2) c.patch({{6, 1}, {15, 1}, {21, 3}, {25, 7}, {20, 4.5f}, {14, 3.5f}, {10, 4}}, trail);
    if (index == 3) c.patch({{2, 8}, {7, 3}, {18, 1}, {9, 5}, {6, 8}}, trail);
}

}  // namespace brackwind::sheet_art
