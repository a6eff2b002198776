// The sound effects, like sounds together. Projects store the row, so the order must never change.
#include <cmath>

#include "art/sounds/recipe.h"
#include "art/sounds/sounds.h"
#include "platform/base/table.h"

namespace brackwind {
namespace synth {
namespace {

// Builds each sound effect from a table of recipes, where a recipe is a description, a treatment
// and a list of layers. The small functions below return half-finished layers, a source with its
// filters and usual times, which the table's rows then place, lengthen and balance. A row number
// leads to its recipe, the recipe is rendered to samples, and the result is finished to the
// loudness held for the same row in a second table. The two tables are joined by position alone,
// so a row added, removed or moved in one needs the same change in the other.
constexpr vowel ah{730, 1150};
constexpr vowel eh{560, 1750};
// Shares its first resonance with oo, so only the second, 2250 against 720, tells the two apart.
// It also lies closest to the fixed third resonance of 2600 that mouth() adds.
constexpr vowel ee{320, 2250};
constexpr vowel uh{600, 1100};
constexpr vowel oh{450, 800};
// Both numbers of a vowel must stay above 0, because a glide between two vowels takes the
// logarithm of their ratio.
constexpr vowel oo{320, 720};

// The pitch of something heavy being hit: it drops at once, then settles.
layer thump(double hertz) {
    // The middle value falls at half the layer's length and the last at its end. The parabola
    // through these three is almost flat by then, which is what makes the pitch settle. With
    // thump(300).fade(0.11) the pitch passes 120 Hz after about 0.055 seconds and ends on 90, so a
    // longer fade also slows the drop.
    return sine({hertz, hertz * 0.4, hertz * 0.3});
}

// Two small hard parts meeting.
layer click(double hertz) {
    // The three bands work side by side on the same noise, so click(1000) rings at 1000, 1630 and
    // 2410 Hz at once. The ratios are not whole numbers, which keeps them from merging into one
    // musical tone. The fade is only a starting value: a row that calls fade() again replaces it,
    // while another band() would add a fourth filter.
    return noise().band(hertz, 7).band(hertz * 1.63, 9).band(hertz * 2.41, 5).fade(0.04);
}

// The sharp front of a shot or a blow.
layer crack() {
    // The low resonance leaves a wide band, a burst without a pitch. With the default rise of
    // 0.001 it lasts 0.036 seconds. The noise is seeded by a note's start and length, so two noise
    // layers that agree in both would get the same noise.
    return noise().band(3000, 0.5).fade(0.035);
}

// Burning powder: bright at first, soon only a rumble.
layer blast(double bright_hertz, double dull_hertz) {
    // The edge of the filter falls along a curve over the whole layer: blast(7000, 600) starts at
    // 7000 Hz, is down to 1500 halfway and ends at 600. No length is set here, so a row that gives
    // none gets the default fade of 0.1 seconds.
    return noise().low_pass({bright_hertz, dull_hertz * 2.5, dull_hertz});
}

// Gives only the colour of the sound; how long it rings is left to the row, from 0.04 seconds in
// the empty click to 0.7 in the metal clang.
layer metal(double hertz) {
    // The ratio is not a whole number, so the overtones fall out of tune with the pitch, as in
    // struck metal: metal(520) is bent by a sine of about 735 Hz. The bending weakens with the
    // envelope, so the tone grows plainer as it dies away.
    return sine(hertz).clang(1.414, 0.35);
}

// Differs from metal() in its ratio and depth alone, apart from the slower rise, and is heard as a
// clear note instead of a clank.
layer chime(double hertz) {
    // A whole ratio keeps the added overtones in tune with the note, and the small depth keeps
    // them faint. The rise is twice the default, for a softer start.
    return sine(hertz).clang(3, 0.1).rise(0.002);
}

// Takes a glide, but a single number converts to a steady one, so beep(880) holds its pitch.
layer beep(glide pitch) {
    // The edge stays at 4500 Hz whatever the pitch, so high beeps come out rounder than low ones.
    // A square wave has odd overtones: at 330 Hz those up to the 13th, 4290 Hz, lie below the
    // edge, while at 1760 Hz even the third, 5280, lies above it.
    return square(pitch).low_pass(4500).rise(0.002);
}

// The mouth moves from one vowel to the other over the whole note, however long the row makes it.
// From uh to oo the first resonance starts at 600 Hz, passes about 438 halfway and ends at 320,
// because a glide moves evenly in octaves and not in hertz.
layer throat(glide pitch, vowel from, vowel to) {
    // The slight roughness keeps a voice from sounding like a steady machine. It is a default, not
    // a base to add to: the growl's rough(0.05) replaces it, as its rise(0.12) replaces the rise.
    return saw(pitch).mouth(from, to).rough(0.012).rise(0.015);
}

// The unvoiced part of a voice: noise through the same mouth as throat(), with no pitch to follow.
// Rows lay it beside a throat() of their own, often with vowels and times that differ a little.
layer breath(vowel from, vowel to) {
    // A layer is scaled by its own peak after filtering, so the gain is its true peak beside the
    // other layers. A later gain() replaces this one and does not multiply it: the roar's
    // gain(0.6) makes its breath louder than usual, not softer.
    return noise().mouth(from, to).rise(0.015).gain(0.35);
}

// Used for tunes and chords through notes(), which shifts the pitch of the saw but leaves the
// filter where it is. The notes therefore share one brightness in hertz, and the higher ones keep
// fewer overtones.
layer horn(double hertz) {
    // The edge opens to 3600 Hz halfway through each note and then closes to 900, so a note swells
    // and darkens again. The vibrato moves the pitch by 0.4%, less than 1 Hz either way at 196 Hz.
    return saw(hertz).low_pass({2000, 3600, 900}, 1.2).vibrato(6, 0.004).rise(0.015);
}

// clang-format off
const auto& effect_recipes() {
    // Built once, on the first call. Row 0 is empty and makes no sound. The compiler refuses more
    // rows than effect_count, but missing ones are silently left empty at the end. Where a closing
    // layer follows a run of notes, its start is the number of notes times their gap, and must
    // change with them: the nine notes of "Power up" at 0.055 put the last beep at 0.495. A gap of
    // 0 plays the notes as a chord, as at the end of "Game over".
    static const recipe table[effect_count] = {
        {},

        // Rows 1 to 9: shots
        {"Pistol shot", {.drive = 4, .room = 0.25}, {
            crack(), blast(7000, 600).fade(0.22), thump(300).fade(0.11).gain(0.7),
            click(2100).at(0.07).gain(0.12)}},
        {"Rifle shot", {.drive = 5, .room = 0.3}, {
            crack().hold(0.008), noise().band({3000, 1100}, 1.2).fade(0.13), thump(340).fade(0.08).gain(0.5),
            noise().band({1400, 500}, 1).rise(0.03).fade(0.8).gain(0.07),
            noise().band({1300, 600}, 1).at(0.27).rise(0.008).fade(0.3).gain(0.07)}},  // its echo from afar
        {"Shotgun blast", {.drive = 5, .room = 0.35}, {
            crack().gain(0.7), blast(8000, 500).hold(0.04).fade(0.33), thump(190).fade(0.22).gain(0.8)}},
        {"Machine gun shot", {.drive = 4}, {
            crack().gain(0.8), blast(5000, 500).fade(0.14), saw({190, 70}).low_pass(900).fade(0.1).gain(0.8),
            click(1500).at(0.045).gain(0.2)}},
        {"Machine gun burst", {.drive = 4, .room = 0.25}, {
            blast(7500, 700).fade(0.13).notes({0, 0, 0, 0}, 0.09),
            thump(250).fade(0.09).notes({0, -1, 1, -1}, 0.09).gain(0.7)}},
        {"Silenced shot", {.drive = 2.5}, {
            noise().band({2600, 450}, 2.5).rise(0.003).fade(0.2), sine({900, 180}).fade(0.08).gain(0.5),
            click(2600).at(0.06).gain(0.25)}},
        {"Laser shot", {.room = 0.2}, {
            saw({2800, 650, 260}).low_pass({7000, 1500}, 2).hold(0.04).fade(0.22),
            sine({2950, 700, 275}).hold(0.03).fade(0.2).gain(0.6)}},
        {"Plasma shot", {.drive = 2.5, .room = 0.3}, {
            sine({900, 220, 110}).clang(0.51, 0.7).vibrato(38, 0.12).hold(0.06).fade(0.36),
            noise().band({4000, 400}, 3).fade(0.3).gain(0.6)}},
        {"Rocket launch", {.drive = 2.5, .muffle = 3500}, {
            thump(190).fade(0.16), crack().gain(0.5),
            noise().band({500, 1700, 900}, 1.3).rise(0.06).hold(0.15).fade(0.7),
            crackle({900, 200}).low_pass(900).rise(0.03).hold(0.1).fade(0.7).gain(0.6)}},

        // Rows 10 to 15: blows and impacts
        {"Knife swish", {}, {
            noise().band({900, 3600, 1700}, 3).rise(0.08).fade(0.15)}},
        {"Knife stab", {.drive = 2.5}, {
            noise().band({2000, 5000}, 3).rise(0.04).fade(0.04).gain(0.4), thump(260).at(0.045).fade(0.1).gain(0.7),
            crackle(1500).band({1900, 500}, 3).at(0.045).fade(0.22)}},
        {"Heavy punch", {.drive = 4}, {
            thump(230).fade(0.2), noise().low_pass({3000, 500, 250}).fade(0.13).gain(0.9), crack().gain(0.25)}},
        {"Metal clang", {.drive = 1.5, .room = 0.2}, {
            crack(), metal(520).fade(0.7), metal(1370).fade(0.4).gain(0.5),
            sine(2890).tremolo(11, 0.5).fade(0.6).gain(0.25)}},
        {"Bullet ricochet", {.drive = 2, .room = 0.25}, {
            crack(), click(1700),
            sine({3600, 2000, 1400}).vibrato(70, 0.03).rough(0.004).at(0.015).rise(0.02).fade(0.5).gain(0.35),
            noise().band({3600, 2000, 1400}, 12).rise(0.03).fade(0.45).gain(0.35)}},
        {"Grenade bounce", {.drive = 2}, {
            metal(430).fade(0.09), click(900), metal(445).at(0.2).fade(0.08).gain(0.5), click(950).at(0.2).gain(0.4),
            metal(460).at(0.33).fade(0.06).notes({0, 1}, 0.08).gain(0.2)}},

        // Rows 16 to 20: handling a weapon
        {"Pistol reload", {.drive = 3}, {
            click(1900).gain(0.6), noise().band({1400, 2600}, 3).at(0.05).rise(0.05).fade(0.07).gain(0.2),
            click(1100).at(0.28).fade(0.07), thump(380).at(0.28).fade(0.06).gain(0.5),
            click(2300).at(0.46).gain(0.6), click(1600).at(0.53).fade(0.08)}},
        {"Shotgun pump", {.drive = 3}, {
            crackle(2500).band({900, 2000}, 2).rise(0.06).fade(0.04).gain(0.5), click(1250).at(0.07).fade(0.07),
            crackle(2500).band({1900, 800}, 2).at(0.19).rise(0.05).fade(0.04).gain(0.5),
            click(800).at(0.25).fade(0.1), thump(300).at(0.25).fade(0.08).gain(0.6)}},
        {"Energy recharge", {}, {
            click(1400), saw({140, 700, 1300}).low_pass({600, 5000}, 3).tremolo(28, 0.6).rise(0.4).hold(0.08).fade(0.1),
            beep(1760).at(0.54).hold(0.04).fade(0.08).gain(0.5)}},
        {"Empty click", {.drive = 4}, {
            click(2400).fade(0.025).gain(0.5), click(1500).at(0.03).fade(0.06), metal(1150).at(0.03).fade(0.04).gain(0.3)}},
        {"Mine armed", {.drive = 1.5}, {
            click(1000), thump(320).fade(0.07).gain(0.7),
            sine(1850).rise(0.003).hold(0.04).fade(0.02).at(0.14).notes({0, 0, 5}, 0.11).gain(0.55)}},

        // Rows 21 to 25: explosions and breakage
        {"Small explosion", {.drive = 4, .room = 0.25}, {
            crack().gain(0.4), blast(1900, 150).hold(0.06).fade(0.7), thump(140).fade(0.35).gain(0.7),
            crackle({500, 60}).band(1600, 1).at(0.1).rise(0.08).fade(0.6).gain(0.2)}},
        {"Big explosion", {.drive = 5}, {
            crack().gain(0.5), blast(2600, 110).hold(0.15).fade(1.3), thump(105).hold(0.05).fade(0.8).gain(0.6),
            blast(1400, 150).at(0.16).rise(0.02).fade(0.9).tremolo(13, 0.5).gain(0.7),
            crackle({600, 40}).band({1800, 700}, 1).at(0.1).rise(0.1).fade(1.25).gain(0.3)}},
        {"Electric blast", {.drive = 3, .room = 0.25}, {
            saw({130, 55}).rough(0.12).band({3000, 500}, 1.5).tremolo(31, 0.7).hold(0.15).fade(0.6),
            crackle({2000, 80}).band(4500, 1).hold(0.1).fade(0.7).gain(0.7), thump(200).fade(0.3).gain(0.6)}},
        {"Wall crumbles", {.drive = 3, .muffle = 3000, .room = 0.25}, {
            thump(150).fade(0.2).gain(0.6), noise().low_pass({700, 200}).tremolo(9, 0.5).hold(0.1).fade(0.8).gain(0.6),
            crackle({260, 30}).band(420, 5).band(950, 5).band(2100, 3).hold(0.35).fade(0.7)}},
        {"Glass shatters", {.drive = 2, .room = 0.2}, {
            crack(), noise().band(6000, 1).fade(0.25).gain(0.7),
            crackle({250, 30}).band(3300, 90).band(4900, 120).band(7100, 120).hold(0.15).fade(0.55).gain(0.7),
            metal(2700).at(0.02).fade(0.12).notes({0, 7, 3, 10, 1, 8}, 0.063).gain(0.2)}},

        // Rows 26 to 31: pickups
        {"Coin pickup", {}, {
            beep(1175).hold(0.02).fade(0.05).notes({0, 4}, 0.04).gain(0.8), chime(1760).at(0.08).fade(0.35)}},
        {"Key pickup", {.room = 0.25}, {
            metal(2350).fade(0.1).notes({0, 3, -2, 5}, 0.04).gain(0.6), chime(1319).at(0.15).fade(0.4).notes({0, 5}, 0.09)}},
        {"Health pickup", {.room = 0.3}, {
            sine(523).clang(1, 0.12).rise(0.015).fade(0.35).notes({0, 4, 7, 12}, 0.075)}},
        {"Ammo pickup", {.drive = 3}, {
            click(1700).notes({0, 0}, 0.05).gain(0.7), metal(1900).at(0.02).fade(0.05).notes({0, 4, 2}, 0.03).gain(0.25),
            click(1050).at(0.13).fade(0.08), thump(420).at(0.13).fade(0.08).gain(0.5)}},
        {"Weapon pickup", {.drive = 2, .room = 0.2}, {
            click(900).fade(0.07), thump(260).fade(0.1).gain(0.6), click(1500).at(0.09).fade(0.06),
            horn(196).at(0.13).hold(0.06).fade(0.3).notes({0, 7, 12}, 0.03).gain(0.35)}},
        {"Power up", {.room = 0.25}, {
            beep(330).hold(0.02).fade(0.09).notes({0, 7, 12, 5, 12, 17, 7, 14, 19}, 0.055),
            beep(1319).at(0.495).vibrato(9, 0.01).hold(0.05).fade(0.3)}},

        // Rows 32 to 38: doors and switches
        {"Creaking door", {.drive = 2, .room = 0.25}, {
            click(1000).fade(0.06).gain(0.7),
            saw({45, 150, 95}).rough(0.025).band({620, 900}, 14).band({1350, 1750}, 16).band(2700, 10)
                .at(0.08).rise(0.12).hold(0.45).fade(0.25)}},
        {"Door slams", {.drive = 3, .room = 0.4}, {
            thump(170).fade(0.25), noise().band(210, 5).band(470, 5).band(880, 4).fade(0.22),
            click(1300).at(0.045).gain(0.35)}},
        {"Sliding door", {.drive = 1.5, .room = 0.2}, {
            noise().band({5000, 1800}, 1.2).rise(0.015).fade(0.45),
            saw({90, 190, 150}).low_pass(900, 3).rise(0.12).hold(0.35).fade(0.15).gain(0.4),
            thump(200).at(0.54).fade(0.14).gain(0.8), click(750).at(0.54).gain(0.5)}},
        {"Stone door", {.drive = 2.5, .muffle = 1800, .room = 0.25}, {
            crackle({500, 900, 400}).band(220, 3).band(480, 3).band(1100, 3).tremolo(7, 0.35)
                .rise(0.1).hold(0.7).fade(0.25).gain(0.7),
            thump(190).at(0.88).fade(0.3).gain(0.7), blast(1200, 150).at(0.88).fade(0.25).gain(0.7)}},
        {"Access denied", {}, {
            square(147).low_pass(1800, 2).rise(0.004).hold(0.11).fade(0.04).notes({0, -2}, 0.18),
            saw(156).low_pass(2400).rise(0.004).hold(0.11).fade(0.04).notes({0, -2}, 0.18).gain(0.7)}},
        {"Lever switch", {.drive = 3.5}, {
            click(1300).gain(0.6), click(650).at(0.08).fade(0.09), thump(340).at(0.08).fade(0.09).gain(0.6)}},
        {"Button beep", {}, {
            click(2800).fade(0.012).gain(0.6), beep(880).hold(0.035).fade(0.03).notes({0, 7}, 0.06)}},

        // Rows 39 and 40: teleports
        {"Teleport out", {.room = 0.4}, {
            sine({180, 600, 3000}).clang(2, 0.15).vibrato(17, 0.14).rise(0.15).hold(0.3).fade(0.35),
            noise().band({400, 7000}, 5).rise(0.35).fade(0.45).gain(0.7)}},
        {"Teleport in", {.room = 0.4}, {
            sine({3000, 700, 260}).clang(1.5, 0.15).vibrato(23, 0.12).rise(0.15).hold(0.15).fade(0.2),
            noise().band({7000, 500}, 5).rise(0.2).fade(0.3).gain(0.7),
            chime(523).at(0.38).fade(0.4).notes({0, 7, 12}, 0.01).gain(0.5)}},

        // Rows 41 to 43: creatures
        {"Monster growl", {.drive = 3, .muffle = 1600}, {
            throat({58, 82, 52}, oo, uh).rough(0.05).tremolo(24, 0.6).rise(0.12).hold(0.45).fade(0.35),
            breath(oo, uh).tremolo(24, 0.8).rise(0.15).hold(0.4).fade(0.35)}},
        {"Monster roar", {.drive = 4, .muffle = 2200, .room = 0.3}, {
            throat({95, 165, 75}, ah, oh).rough(0.05).tremolo(41, 0.5).rise(0.08).hold(0.5).fade(0.5),
            throat({50, 80, 40}, uh, oo).rough(0.04).rise(0.1).hold(0.45).fade(0.5).gain(0.6),
            breath(ah, oh).rise(0.08).hold(0.45).fade(0.55).gain(0.6)}},
        {"Alien screech", {.drive = 2, .muffle = 5000, .room = 0.3}, {
            throat({620, 1150, 700}, ee, ah).vibrato(47, 0.08).rise(0.04).hold(0.25).fade(0.3),
            noise().band({4500, 2500}, 2).tremolo(47, 0.7).rise(0.05).hold(0.2).fade(0.35).gain(0.5)}},

        // Rows 44 to 46: hurts
        {"Short grunt", {.drive = 2, .muffle = 2400}, {
            throat({150, 135, 85}, uh, oo).hold(0.07).fade(0.14), breath(uh, oh).fade(0.24)}},
        {"Pained cry", {.drive = 2, .muffle = 3000}, {
            throat({250, 290, 170}, ah, oo).hold(0.16).fade(0.2), breath(ah, oh).fade(0.3)}},
        {"Monster hurt", {.drive = 4, .muffle = 2600}, {
            throat({170, 240, 90}, eh, oh).rough(0.06).tremolo(52, 0.6).hold(0.14).fade(0.25),
            breath(eh, oh).hold(0.08).fade(0.28).gain(0.5)}},

        // Rows 47 to 49: deaths
        {"Dying scream", {.drive = 2.5, .muffle = 3000, .room = 0.25}, {
            throat({300, 270, 110}, ah, uh).vibrato(7, 0.025).rise(0.04).hold(0.4).fade(0.5),
            breath(ah, oh).hold(0.3).fade(0.6), thump(160).at(0.85).fade(0.18).gain(0.6),
            blast(900, 150).at(0.85).fade(0.15).gain(0.4)}},
        {"Monster dies", {.drive = 3.5, .muffle = 2000, .room = 0.2}, {
            throat({190, 95, 30}, eh, oo).rough(0.05).tremolo(15, 0.6).rise(0.03).hold(0.55).fade(0.65),
            crackle({30, 90}).band({600, 250}, 9).at(0.4).rise(0.15).hold(0.25).fade(0.4).gain(0.4),
            breath(ah, oo).hold(0.3).fade(0.8)}},
        {"Robot shutdown", {.drive = 1.5}, {
            crackle({900, 40}).band(3500, 2).fade(0.5),
            square({720, 190, 30}).low_pass({4000, 300}, 3).vibrato(14, 0.1).hold(0.6).fade(0.4).gain(0.6),
            metal(190).at(0.85).fade(0.3).gain(0.6)}},

        // Rows 50 and 51: endings
        {"Game over", {.room = 0.25}, {
            horn(311).hold(0.1).fade(0.14).notes({0, -3, -6}, 0.2),
            horn(196).at(0.6).hold(0.25).fade(0.42).notes({0, -12, -9}, 0).gain(0.6)}},
        {"Victory fanfare", {.room = 0.3}, {
            horn(392).hold(0.05).fade(0.09).notes({0, 5, 9, 7, 9}, 0.11),
            horn(523).at(0.55).hold(0.3).fade(0.42).notes({7, 0, -8, -12}, 0).gain(0.6),
            noise().band(6500, 1).at(0.55).fade(0.6).gain(0.25)}},
    };
    // Handed out as a reference to the whole array, so its length stays part of the type; returned
    // by plain auto it would shrink to a pointer.
    return table;
}
// clang-format on

// How loud each effect is, in dB below the loudest, by its kind and its size: what is meant to startle
// stands above what only tells. Row by row as the recipes above.
constexpr double effect_loudness[effect_count] = {
    0,
    // Shots: the heavier the gun, the louder; the silencer takes away most of it.
    -4,
    -3,
    -2,
    -4,
    -3,
    -14,
    -6,
    -5,
    -3,
    // Blows and impacts: a swish is heard close by, a clang carries.
    -13,
    -10,
    -7,
    -7,
    -9,
    -11,
    // Handling a weapon: small mechanical sounds, an empty click the smallest.
    -14,
    -11,
    -12,
    -16,
    -12,
    // Explosions and breakage: the big explosion is the loudest sound of all.
    -3,
    0,
    -3,
    -4,
    -6,
    // Pickups: a reward is clear but never loud.
    -12,
    -12,
    -11,
    -13,
    -10,
    -10,
    // Doors and switches: heavy doors above the beep of a button.
    -10,
    -6,
    -10,
    -7,
    -12,
    -13,
    -16,
    // Teleports.
    -9,
    -9,
    // Creatures: a roar is meant to frighten.
    -7,
    -4,
    -6,
    // Hurts.
    -11,
    -9,
    -8,
    // Deaths.
    -6,
    -6,
    -7,
    // Endings: they stand alone, and are heard as music.
    -7,
    -7,
};

}  // namespace
}  // namespace synth

// Makes the samples anew at every call, and gives none for row 0 or a row that find_row does not
// find. Unlike the instruments, an effect passes no stretch or rate and leaves both at their
// defaults.
std::vector<std::int16_t> synthesize_effect(int row) {
    const synth::recipe* recipe = find_row(synth::effect_recipes(), row);
    // Has to come before the loudness is looked up, since indexing that array checks nothing by
    // itself. The pointer is tested before the layers are read through it.
    if (!recipe || recipe->layers.empty()) return {};
    // Turns decibels into a factor of amplitude, hence the 20: 0 dB gives 1, -6 about 0.5 and -16
    // about 0.16. A value missing at the end of the loudness table would count as 0 dB, the
    // loudest.
    const double scale = std::pow(10, synth::effect_loudness[row] / 20);
    // Only the loudness aimed at shrinks with the row; the ceiling is the same for all effects.
    return synth::finish(render(*recipe), {.loudness = synth::loudest_effect.loudness * scale,
                                           .ceiling = synth::loudest_effect.ceiling});
}

// Makes no sound, though the first call may build the whole table of recipes.
std::string_view effect_description(int row) {
    const synth::recipe* recipe = find_row(synth::effect_recipes(), row);
    // An unknown row gives an empty text, so a caller needs no check of its own before showing it.
    return recipe ? recipe->description : "";
}

}  // namespace brackwind
