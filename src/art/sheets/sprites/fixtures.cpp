// What makes a level work: switches, teleports and the way out.
#include "art/sheets/sprites/sprites.h"

namespace brackwind::sheet_art {
namespace {

// The knob leans 7 pixels to either side of the middle, right when on. The box comes after the
// joint and covers its lower half, so the lever seems to rise out of a slot.
void lever(canvas& c, const palette& p, bool on) {
    const color signal = on ? p.green : p.red;
    const point knob{on ? 23.0f : 9.0f, 10};
    c.limb({16, 21}, knob, 1.2f, 1.2f, p.steel);
    c.ball(knob, 3, 3, signal);
    c.ball({16, 22}, 5.5f, 4.5f, p.iron);
    c.block({9, 21, 14, 8}, p.is_scifi() ? p.wood : p.stone);
    c.block({7, 28, 18, 3}, p.iron);
    c.recess({12, 23, 8, 4}, soot);
    c.flat({13, 24, 6, 2}, shade(signal, 1));
}

// The table of fixtures takes painters without a third argument, so each state has a function of
// its own.
void switch_off(canvas& c, const palette& p) {
    lever(c, p, false);
}

void switch_on(canvas& c, const palette& p) {
    lever(c, p, true);
}

// Both ends of a teleport paint this first and then set their light above it, so the pads match
// but for the colour.
void pad(canvas& c, const palette& p, color light) {
    c.column({4, 27, 24, 4}, p.is_scifi() ? p.wood : p.stone);
    c.oval({16, 26.5f}, 12, 2.6f, p.steel);
    c.oval({16, 26.5f}, 9, 1.6f, shade(light, 1));
}

void teleport_start(canvas& c, const palette& p) {
    pad(c, p, p.violet);
    c.ball({16, 14}, 10.5f, 12.5f, p.steel);
    c.oval({16, 14}, 8.5f, 10.5f, shade(p.violet, -1.8f));
    const polygon swirl{{16, 13}, {18, 14}, {17, 17}, {14, 17}, {12, 14}, {13, 10}, {17, 9}, {20, 11},
                        {21, 16}, {18, 21}, {13, 21}, {9, 17},  {9, 10},  {13, 5},  {18, 5}};
    // The same path twice: a broad violet line, then a pale one along its middle that makes it
    // glow.
    c.line(swirl, p.violet, 2.6f);
    c.line(swirl, p.violet.mixed(white, 0.65f));
}

void teleport_end(canvas& c, const palette& p) {
    const color light = p.blue.mixed(white, 0.3f);
    pad(c, p, light);
    // The rings shrink as they rise, and their height with them: 3.2, 2.8 and 2.3. The white dash
    // sits on the near edge, left of the middle.
    for (const auto& [y, reach] : {std::pair{20.0f, 10.0f}, {12.5f, 8.0f}, {6.0f, 5.5f}}) {
        c.ring({16, y}, reach, reach * 0.2f + 1.2f, 1.3f, light);
        c.flat({16 - reach / 2, y + reach * 0.2f, reach / 2, 1}, white);
    }
}

void level_end(canvas& c, const palette& p) {
    c.column({14, 14, 4, 15}, p.steel);
    c.block({10, 28, 12, 3}, p.iron);
    // The board covers the top of the post. The picture on it is 20 by 12, which leaves three
    // pixels free at the sides and two above and below.
    c.block({3, 2, 26, 16}, shade(p.green, -1.3f));
    c.stamp({6, 4}, R"(
        wwww.w...w.www.wwwww
        w.....w.w...w....w..
        www....w....w....w..
        w.....w.w...w....w..
        wwww.w...w.www...w..
        ....................
        ....................
        ........yyyy........
        ......yyyyyyyy......
        .......yyyyyy.......
        ........yyyy........
        .........yy.........)",
            {{"w", white}, {"y", p.glow}});
}

}  // namespace

void paint_fixture(canvas& c, const palette& p, int index) {
    // The order is that of the indices 0 to 4, with the two states of the switch side by side.
    constexpr std::array fixtures{switch_off, switch_on, teleport_start, teleport_end, level_end};
    fixtures.at(index)(c, p);
    c.outline();
}

}  // namespace brackwind::sheet_art
