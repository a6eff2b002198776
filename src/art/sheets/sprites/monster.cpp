// The monster: a hunched brute with claws. It is a demon, a one-eyed alien or a wolfish beast.
#include <algorithm>

#include "art/sheets/sprites/figure.h"
#include "art/sheets/sprites/sprites.h"

namespace brackwind::sheet_art {
namespace {

// Every upper head is nine rows of 16, because head() stamps the jaw nine rows below the same
// corner. A head with more or fewer rows would overlap the jaw or part from it. In all these grids
// `a` to `e` take the hide, `w` the pale color, `v` its shadow, `y` the eye color, `r` red and `k`
// soot.
constexpr pixel_grid demon_head = R"(
    w..............w
    wv............wv
    wwv..cdddcc..wvv
    .wwvcdeeddccwvv.
    ..vcddddcccbbv..
    ...ckkdccckkb...
    ...cyykcckyyb...
    ...cdyyddyybb...
    ...cdccaaccbb...)";

// The big eye is drawn in `w`, while `y` only tips the two stalks. Closing this eye therefore
// takes a change of the pale color, not of the eye color.
constexpr pixel_grid alien_head = R"(
    .yy..........yy.
    .yyc........cyy.
    ...c.cdddcc.b...
    ....cdkkkkcb....
    ...cdkwwwwkbb...
    ...ckwwrrwwkb...
    ...ckwwrkwwkb...
    ...cdkvvvvkbb...
    ...cdcbbbbcbb...)";

constexpr pixel_grid beast_head = R"(
    ..d..........c..
    ..dd........cb..
    ..dadcdddcccab..
    ..cadeeddccbab..
    ...cddddcccbb...
    ..cckkdddckkbb..
    ...cyykddkyyb...
    ..cdcceeeecbbb..
    ...cdeekkedbb...)";

constexpr pixel_grid shut_jaw = R"(
    ...ckwkwwkwkb...
    ...ckwkkkkwkb...
    ...bckwkkwkba...
    ....bccccbba....
    .....aaaaaa.....)";

// The first two rows are the same as in shut_jaw, so the upper teeth stay still while the mouth
// opens three rows further down.
constexpr pixel_grid open_jaw = R"(
    ...ckwkwwkwkb...
    ...ckwkkkkwkb...
    ...ckkkkkkkkb...
    ...ckkkrrkkkb...
    ...ckwrrrrwkb...
    ...bkwkwwkwka...
    ....bccccbba....
    .....aaaaaa.....)";

// The grid is five wide, so 2.5 to the left centres it on the paw. Raised claws are the hanging
// ones upside down and start four rows higher, which keeps the shaded `v` row next to the paw in
// both cases.
void claws(canvas& c, const palette& p, point paw, bool raised) {
    c.stamp(paw + point{-2.5f, raised ? -4.0f : 1.0f},
            raised ? "..w.. w.w.w w.w.w v.v.v" : "v.v.v w.w.w w.w.w ..w..",
            {{"w", p.paper}, {"v", shade(p.paper, -1.2f)}});
}

void leg(canvas& c, const palette& p, const pose& now, float side) {
    const color hide = shade(p.hide, -0.6f);
    const point foot = flank(side, 4.5f, 29.5f - now.lift(side));
    // The knee lies halfway between the height 21, lowered by the crouch, and the foot. Standing
    // still that is (21 + 29.5) / 2 = 25.25. Only the hip goes through sunk(), so the feet stay on
    // the ground when the body sinks.
    const point knee = flank(side, 5 + now.crouch * 0.3f, (21 + now.crouch + foot.y) / 2);
    c.limb(knee, foot, 2.2f, 1.8f, hide);
    c.limb(now.sunk(flank(side, 3, 22)), knee, 3, 2.5f, hide);
    c.ball(foot, 3.2f, 1.6f, hide);
    c.stamp(foot + point{-2.5f, 0.5f}, "w.w.w", {{"w", p.paper}});
}

void arm(canvas& c, const palette& p, const pose& now, float side) {
    point elbow = flank(side, 11, 17 + now.stride * side);
    point paw = flank(side, 11.5f, 22 + now.stride * side * 2);
    // When hurt, only the arm on the negative side flies up, and the other keeps its walking pose.
    if (now.doing == deed::winding_up || (now.doing == deed::hurt && side < 0)) {
        elbow = flank(side, 11.5f, 12);
        paw = flank(side, 11.5f, 7);
    } else if (now.doing == deed::striking) {
        elbow = flank(side, 11, 15);
        // One paw reaches inwards and low, where swipe() later paints the large paw over it. The
        // other is held high.
        paw = side < 0 ? flank(side, 6, 19.5f) : flank(side, 11.5f, 9);
    } else if (now.doing == deed::limp) {
        elbow = flank(side, 9.5f, 17);
        paw = flank(side, 9.5f, 21);
    }
    c.limb(now.sunk(flank(side, 7.5f, 12.5f)), now.sunk(elbow), 3.3f, 2.2f, p.hide);
    c.limb(now.sunk(elbow), now.sunk(paw), 2.1f, 2.8f, p.hide);
    // Claws point up just when the paw is above the elbow, so a new arm pose needs no flag of its
    // own.
    claws(c, p, now.sunk(paw), paw.y < elbow.y);
}

void head(canvas& c, const palette& p, const pose& now) {
    const pixel_grid upper = p.set == stock_set::general ? demon_head
                             : p.is_scifi()              ? alien_head
                                                         : beast_head;
    const bool limp = now.doing == deed::limp;
    const color lid = shade(p.hide, -2);
    const color eye = now.doing == deed::hurt ? white : shade(p.gold, 1.5f);
    const point corner = now.sunk({8, limp ? 3.0f : 1.0f});
    // The pale color is a parameter because teeth and the alien's eye share `w`. A limp alien gets
    // the lid color above, yet keeps pale teeth in the jaw.
    auto stamp = [&](point at, pixel_grid part, color pale) {
        c.stamp(at, part,
                {{"abcde", shade(p.hide, 0.3f)},
                 {"w", pale},
                 {"v", shade(pale, -1.2f)},
                 {"y", limp ? lid : eye},
                 {"r", limp ? lid : p.red},
                 {"k", soot}});
    };
    c.ball(corner + point{8, 8.5f}, 6, 6, shade(p.hide, -2));
    stamp(corner, upper, limp && p.is_scifi() ? lid : p.paper);
    stamp(corner + point{0, 9}, now.doing == deed::ready || limp ? shut_jaw : open_jaw, p.paper);
}

// The paw that strikes is near the player, and so larger.
void swipe(canvas& c, const palette& p) {
    constexpr point paw{10, 20};
    c.oval(paw, 5.6f, 5.2f, shade(p.hide, -3));
    c.ball(paw, 4.6f, 4.2f, shade(p.hide, 0.5f));
    for (const point root : {point{7.5f, 23}, {11, 22.5f}, {13.5f, 20}})
        c.limb(root, root + point{2.5f, 4.5f}, 1.3f, 0.5f, shade(p.paper, 0.6f));
}

// It falls on its face, towards the player.
void heap(canvas& c, const palette& p, int fallen) {
    // The heap shrinks by 3 for each step: 14 at the first, 2 at the fifth. `fallen` must stay
    // below 6, or the height turns negative. The centre moves along with it, so the underside
    // rests at 30.
    const float height = 17.0f - 3 * fallen;
    c.ball({16, 30 - height / 2}, 8.0f + fallen, height / 2, shade(p.hide, -0.5f));
    for (const float side : both_sides) {
        const point paw = flank(side, 8.5f + fallen, 27);
        c.limb(flank(side, 7, 33 - height), paw, 3.2f, 2.4f, p.hide);
        claws(c, p, paw, false);
    }
    // The crouch goes 9, 12 and then stops at 14, so the head does not sink on with the last
    // steps.
    const pose sunken{.doing = deed::limp, .crouch = std::min(6.0f + 3 * fallen, 14.0f)};
    head(c, p, sunken);
    // Crossed-out eyes and a hanging tongue tell it from one that only lurks.
    c.stamp(sunken.sunk({12, 8}),
            p.is_scifi() ? ".ckcckc. .cckkcc. .cckkcc. .ckcckc." : "kckcckck ckcccckc kckcckck cccccccc",
            {{"k", soot}, {"c", shade(p.hide, 1)}});
    c.stamp(sunken.sunk({15, 13}), "rrq rrq rrq .q.", {{"qrs", shade(p.red, 0.7f)}});
}

// Parts are painted from back to front: legs, trunk, belly, arms, head and last the striking paw.
// Once it has begun to fall, heap() replaces the whole body.
void brute(canvas& c, const palette& p, const pose& now) {
    if (now.fallen > 0) return heap(c, p, now.fallen);
    for (const float side : both_sides) leg(c, p, now, side);
    c.limb(now.sunk({16, 15}), now.sunk({16, 19.5f}), 7.5f, 5.4f, p.hide);
    c.ball(now.sunk({16, 19.5f}), 4, 4.6f, p.belly);
    for (const float y : {18.0f, 21.0f}) c.flat({13, y + now.crouch, 6, 1}, shade(p.belly, -1.2f));
    for (const float side : both_sides) arm(c, p, now, side);
    head(c, p, now);
    if (now.doing == deed::striking) swipe(c, p);
}

}  // namespace

void paint_monster(canvas& c, const palette& p, int index) {
    paint_figure(c, p, index, {{12, 16}, p.blood}, brute);
}

}  // namespace brackwind::sheet_art
