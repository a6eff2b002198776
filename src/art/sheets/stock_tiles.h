// Which tile is what. All three stock sheets share this layout, and no animation is split by the end of
// a row, neither in the sheet (16 tiles wide) nor in a tile picker (7 wide).
#pragma once

namespace brackwind::stock_tiles {

// Tiles that stand side by side: the frames of an animation, or things of one kind.
struct run {
    int first = 0;
    int count = 0;

    constexpr int operator[](int position) const { return first + position; }
    constexpr bool contains(int tile) const { return tile >= first && tile < first + count; }
};

// These repeat without a seam.
inline constexpr run walls{0, 14};
inline constexpr run floors{14, 7};
inline constexpr run grounds{21, 7};

// A plain door, then one for each of the keys.
inline constexpr run doors{28, 4};
inline constexpr int destroyable_wall = 32;
inline constexpr int destroyed_wall = 33;
inline constexpr int bars = 34;

inline constexpr int switch_off = 35;
inline constexpr int switch_on = 36;
inline constexpr int teleport_start = 37;
inline constexpr int teleport_end = 38;
inline constexpr int level_end = 39;

inline constexpr int medkit = 40;
inline constexpr int shield = 41;
// Red, blue and yellow.
inline constexpr run keys{42, 3};
inline constexpr run collectables{45, 4};
inline constexpr int pistol_pickup = 49;
inline constexpr int gun_pickup = 50;
inline constexpr int knife_pickup = 51;
inline constexpr int pistol_ammo = 52;
inline constexpr int gun_ammo = 53;
inline constexpr int grenade = 54;
inline constexpr int mine = 55;

inline constexpr run decorations{56, 14};

inline constexpr run explosion{70, 6};
inline constexpr run bullets{76, 4};

// Weapons as the player holds them.
inline constexpr int pistol_idle = 80;
inline constexpr run pistol_action{81, 3};
inline constexpr int gun_idle = 84;
inline constexpr run gun_action{85, 3};
inline constexpr run crosshairs{88, 3};
inline constexpr int knife_idle = 91;
inline constexpr run knife_action{92, 3};
// Health, ammunition and kills.
inline constexpr run hud_icons{95, 3};

inline constexpr int enemy_idle = 98;
inline constexpr run enemy_walking{99, 4};
inline constexpr run enemy_attacking{103, 2};
inline constexpr run enemy_hurt{105, 2};
inline constexpr run enemy_dying{107, 5};

inline constexpr int monster_idle = 112;
inline constexpr run monster_walking{113, 4};
inline constexpr run monster_attacking{117, 2};
inline constexpr run monster_hurt{119, 2};
inline constexpr run monster_dying{121, 5};

// Every tile below this number is drawn, and the rest are empty.
inline constexpr int drawn_count = 126;

}  // namespace brackwind::stock_tiles
