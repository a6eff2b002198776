// The enemy: a soldier with a rifle, whose head tells the sets apart.
#include "art/sheets/sprites/figure.h"
#include "art/sheets/sprites/sprites.h"

namespace brackwind::sheet_art {
namespace {

// All three heads are ten wide and nine high, so the soldier can stamp any of them at the same
// corner. Here the eyes are the letter w.
constexpr pixel_grid helmeted_head = R"(
    ..cdddcc..
    .cdeedccb.
    .dddcccbb.
    bcbbbbbbba
    .skkttkks.
    .twkuukwt.
    .tuuttuts.
    .stkkkkts.
    ..stttss..)";

// The eyes are one band of F, G and H, which turn from the lens colour to a tone of the face when
// the eyes shut.
constexpr pixel_grid visored_head = R"(
    ..cdddcc..
    .deeddccb.
    cdddccccbb
    ckkkkkkkkb
    ckHHGGGFkb
    cdkGGFFkbb
    .cdkkkkbb.
    .bcc22cba.
    ..bb11aa..)";

// The letter w is the mouth here, not the eyes, but it changes along with the lenses when they
// shut.
constexpr pixel_grid masked_head = R"(
    ..cdddcc..
    .cdeedccb.
    cddcccccbb
    aaaaaaaaaa
    .kHGttHGk.
    .kGFuuGFk.
    .stukkuts.
    .sskwwkss.
    ...skks...)";

// Twelve wide, so at column 10 it is centred in the tile. It has none of the letters that depend
// on the eyes.
constexpr pixel_grid torso = R"(
    .cd3aaaa2cb.
    cdd3cbbc2cbb
    cd33333322bb
    .c33322222b.
    .c32222221b.
    .c33213321b.
    .c22112211b.
    .bccccccbba.
    .kkkkyykkkk.
    .cdccbbccbb.)";

void stamp_part(canvas& c, const palette& p, point corner, pixel_grid part, bool eyes_open) {
    const color lens = p.is_scifi() ? p.red : p.glow.mixed(p.fire, 0.6f);
    const color shut = shade(p.face, -1);
    c.stamp(corner, part,
            {{"abcde", p.uniform},
             {"123", p.armour},
             {"stu", p.face},
             {"FGH", eyes_open ? lens : shut},
             {"w", eyes_open ? p.paper : shut},
             {"y", p.gold},
             {"k", soot}});
}

// The feet stay on the floor while the hips sink, so a crouch shortens the legs. The thigh follows
// the shin and covers it at the knee, and the boot covers the ankle.
void legs(canvas& c, const palette& p, const pose& now) {
    for (const float side : both_sides) {
        const float sole = 31 - now.lift(side);
        // The knee is halfway between hip and sole, one pixel higher, and moves outwards with the
        // crouch: 3 out at row 24.5 when standing, 3.8 out at row 25.5 with a crouch of 2.
        const point knee = flank(side, 3 + now.crouch * 0.4f, (20 + now.crouch + sole) / 2 - 1);
        c.limb(knee, flank(side, 3.2f, sole - 3), 2.1f, 1.9f, shade(p.uniform, -0.7f));
        c.limb(now.sunk(flank(side, 2.6f, 20)), knee, 2.4f, 2.2f, shade(p.uniform, -0.2f));
        c.stamp({side < 0 ? 10.0f : 17.0f, sole - 4},
                side < 0 ? ".3221 .3221 33221 11111" : "3221. 3221. 32232 11111",
                {{"123", shade(p.armour, -0.8f)}});
    }
}

// Elbow and hand are given for the upright body and are sunk here. `fist` and `rifle` take points
// as they are, so their callers must sink them first.
void arm(canvas& c, const palette& p, const pose& now, float side, point elbow, point hand) {
    c.limb(now.sunk(flank(side, 6, 12.5f)), now.sunk(elbow), 2.3f, 1.8f, p.uniform);
    c.limb(now.sunk(elbow), now.sunk(hand), 1.8f, 1.5f, p.uniform);
}

void fist(canvas& c, const palette& p, point at) {
    c.ball(at, 1.8f, 1.8f, shade(p.face, 0.3f));
}

void rifle(canvas& c, const palette& p, point butt, point muzzle) {
    // The point at a share of the way, with 0 at the butt and 1 at the muzzle.
    auto along = [&](float share) { return butt + (muzzle - butt) * share; };
    const color metal = shade(p.iron, -0.8f);
    c.limb(along(0.5f), along(0.5f) + point{1, 3.5f}, 1.1f, 1, metal);
    // The barrel starts at 0.6 and the stock, painted over it, ends at 0.68, so no gap opens
    // between them at any angle.
    c.limb(along(0.6f), muzzle, 1.1f, 0.9f, p.steel);
    c.limb(butt, along(0.68f), 1.7f, 1.5f, metal);
    c.line({along(0.3f) - point{0.5f, 1.2f}, along(0.65f) - point{0.5f, 1.2f}},
           p.is_scifi() ? p.red : p.steel);
}

void carry_rifle(canvas& c, const palette& p, const pose& now) {
    // The arms swing a pixel only on the full steps, a stride of 1 or -1; the passing frames, at
    // 0.34, keep them still.
    const point sway{now.stride > 0.5f ? 1.0f : now.stride < -0.5f ? -1.0f : 0, 0};
    const point grip = point{12, 19.5f} + sway;
    const point support = point{21, 16.5f} + sway;
    arm(c, p, now, -1, {8, 17.5f}, grip);
    arm(c, p, now, 1, {23.5f, 17.5f}, support);
    rifle(c, p, now.sunk(point{9, 19} + sway), now.sunk(point{28, 12.5f} + sway));
    // The fists come after the rifle so that they close round it.
    for (const point hand : {grip, support}) fist(c, p, now.sunk(hand));
}

// The rifle points straight at the player, so only its front end is seen: a dark rim, the steel
// and the bore, one inside the other. Winding up and striking share this, and the flash, painted
// over everything else, is what sets them apart.
void aim_rifle(canvas& c, const palette& p, const pose& now) {
    const point muzzle = now.sunk({16, 14});
    for (const float side : both_sides) arm(c, p, now, side, flank(side, 7.5f, 16.5f), flank(side, 2, 17));
    for (const float side : both_sides) fist(c, p, now.sunk(flank(side, 1.8f, 17)));
    c.block({15, muzzle.y - 4, 2, 3}, p.iron);
    c.oval(muzzle, 3.4f, 3.4f, soot);
    c.ball(muzzle, 2.4f, 2.4f, p.steel);
    c.oval(muzzle, 1, 1, soot);
    if (now.doing == deed::striking) paint_flash(c, muzzle + point{0, 1}, 7, p.is_scifi() ? p.red : p.fire);
}

void empty_arms(canvas& c, const palette& p, const pose& now) {
    const bool flung = now.doing == deed::hurt;
    for (const float side : both_sides) {
        // When hit, the arms fly up unevenly, the left hand to row 8 and the right to row 12. When
        // limp they hang at row 21.
        const point hand = flung ? flank(side, 11.5f, 10 + side * 2) : flank(side, 8, 21);
        arm(c, p, now, side, flung ? flank(side, 9.5f, 15) : flank(side, 7.5f, 17), hand);
        // The rifle stays in the left hand, nearly upright, while he is hurt, and is gone once he
        // is limp.
        if (flung && side < 0) rifle(c, p, now.sunk(hand + point{0, 7}), now.sunk(hand + point{1, -6}));
        fist(c, p, now.sunk(hand));
    }
}

void soldier(canvas& c, const palette& p, const pose& now) {
    const bool well = now.doing != deed::hurt && now.doing != deed::limp;
    const pixel_grid head = p.set == stock_set::general ? helmeted_head
                            : p.is_scifi()              ? visored_head
                                                        : masked_head;
    constexpr point hips{16, 22};
    // The stages of the fall, all about the hips, from 30 degrees to flat at 90.
    constexpr std::array<placement, 3> topple{
        {{{-1, 0}, 30, hips}, {{-3, 1}, 68, hips, 0.8f}, {{-5, 3.5f}, 90, hips, 0.62f}}};
    // This takes the place of the shift that `paint_figure` set for the jolt, so a pose should not
    // have both; none of the fallen ones has a jolt.
    if (now.fallen > 0) c.place(topple.at(now.fallen - 1));
    legs(c, p, now);
    stamp_part(c, p, now.sunk({10, 10}), torso, true);
    // The head's nine rows end at row 9, right above the torso. When limp it drops by one row and
    // overlaps the chest.
    stamp_part(c, p, now.sunk({11, now.doing == deed::limp ? 2.0f : 1.0f}), head, well);
    (!well ? empty_arms : now.doing == deed::ready ? carry_rifle : aim_rifle)(c, p, now);
}

}  // namespace

void paint_enemy(canvas& c, const palette& p, int index) {
    paint_figure(c, p, index, {{12, 11}, p.is_scifi() ? shade(p.red, -1) : p.blood}, soldier);
}

}  // namespace brackwind::sheet_art
