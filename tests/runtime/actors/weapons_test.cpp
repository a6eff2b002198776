/*
 * Plays small arenas and checks the weapon slots: how a start fills them, how a clip draws on its
 * reserve, how long an animation holds back the next shot, and when an explosive slot goes off.
 * Records and slot fields are set before start(), which reads them; after that the tests press
 * keys and fire, then compare counts, sounds and projectiles.
 */
#include "runtime/actors/weapons.h"

#include "runtime/actors/arena.h"

namespace brackwind {
namespace {

using testing::ElementsAre;

std::pair<int, int> clip_and_reserve(const arena& game, int slot = 0) {
    return {game.game.weapons[slot].ammo_loaded, game.game.weapons[slot].ammo};
}

TEST(weapons, slots_come_from_the_records_after_the_sentinel_or_a_reset_and_else_carry_over) {
    for (const auto& [sentinel, reset] : {std::pair{true, false}, {false, true}, {false, false}}) {
        arena game({{"w2_enabled", 1}, {"w2_ammo", 30}, {"w2_capacity", 8}});
        if (sentinel) game.game.weapons[0].enabled = -1;
        set_records(game.level, {{"remove_weapons", reset}});
        game.start();
        // The 30 rounds of the record fill a clip of 8 and leave 22 in reserve. A slot that
        // carries over keeps its 25 and 25, though its capacity is still taken from the record.
        EXPECT_EQ(clip_and_reserve(game, 1), sentinel || reset ? std::pair(8, 22) : std::pair(25, 25));
        EXPECT_EQ(is_enabled(game.game.weapons[0]), !sentinel && !reset);
        EXPECT_EQ(game.game.weapons[1].capacity, 8);
    }
}

TEST(weapons, an_empty_clip_refills_at_once_unless_it_needs_a_reload) {
    for (const bool needs_reload : {false, true}) {
        arena game({{"w1_capacity", 2},
                    {"w1_reload", needs_reload},
                    {"w1_sound_shoot", 1},
                    {"w1_sound_noclip", 2},
                    {"w1_sound_reload", 3}});
        game.start();
        game.press(key::control);
        EXPECT_EQ(clip_and_reserve(game), std::pair(2, 48)) << "the surplus goes back, in silence";
        for (int shot = 0; shot < 3; ++shot) game.fire();
        game.press(key::control);
        // Without a reload, three shots leave 47 of the 50 rounds, and control tops the clip up to
        // 2 and 45. With one, the third shot finds the clip empty and only plays sound 2, so
        // control loads 2 from the 48.
        EXPECT_EQ(game.sounds, (needs_reload ? std::vector{1, 1, 2, 3} : std::vector{1, 3, 1, 1, 3}));
        EXPECT_EQ(clip_and_reserve(game), std::pair(2, needs_reload ? 46 : 45));
    }
}

TEST(weapons, the_shoot_animation_sets_the_rate_of_fire_and_a_selection_ends_it) {
    arena game({{"w1_txt_use", "-1,5,-1,6,-1,-1"}, {"w2_txt_use", four_frames}});
    game.start();
    std::vector<int> shown;
    for (int frame = 0; frame < 20; ++frame) {
        // From the second frame on control is pressed as well, and the clip still stays at 24
        // until the animation has run its 20 frames.
        game.input.keys_pressed.set(key::control, frame > 0);
        game.fire();
        shown.push_back(game.me().shooting.tile);
    }
    EXPECT_EQ(std::ranges::count(shown, 5), 10);
    EXPECT_EQ(std::ranges::count(shown, 6), 10);
    EXPECT_EQ(clip_and_reserve(game).first, 24);
    game.fire();
    EXPECT_EQ(clip_and_reserve(game).first, 23);

    game.input.keys_pressed.set(weapon_key_code(1));
    // Selecting the slot takes this frame, so space fires nothing and 25 remain; the next press
    // fires, although the first slot's animation had just begun again.
    game.press(key::space);
    EXPECT_EQ(clip_and_reserve(game, 1).first, 25);
    game.press(key::space);
    EXPECT_EQ(clip_and_reserve(game, 1).first, 24);
}

TEST(weapons, an_explosive_slot_turns_itself_off_and_stays_current) {
    arena game({{"w4_txt_idle", 0}});
    game.game.weapons[grenade_slot].ammo = 1;
    game.start();
    game.fire(mine_slot);
    EXPECT_FALSE(is_enabled(game.game.weapons[mine_slot])) << "it has no image";
    game.fire(grenade_slot);
    game.fire(grenade_slot);
    // The mine slot is off by now, so its key leaves the grenade slot current.
    game.press(weapon_key_code(mine_slot));
    EXPECT_EQ(game.actors.player_projectiles.size(), 1);
    EXPECT_FALSE(is_enabled(game.game.weapons[grenade_slot]));
    EXPECT_EQ(game.game.current_weapon, grenade_slot);
}

TEST(weapons, a_shot_flies_180_steps_and_a_melee_hit_20_without_ammunition) {
    for (const auto& [slot, steps, end] : {std::tuple{0, 180, 1802}, {2, 20, 12}}) {
        arena game;
        game.game.weapons[2].ammo_loaded = 0;
        game.start();
        game.fire(slot);
        // The projectile is still there after steps - 1 frames, at its furthest point, and one
        // more frame removes it.
        game.wait(steps - 1);
        EXPECT_THAT(game.actors.player_projectiles.at(0).position, is_near(end, 0, 0.01));
        game.wait(1);
        EXPECT_TRUE(game.actors.player_projectiles.empty());
        EXPECT_EQ(clip_and_reserve(game, 2), std::pair(0, 25));
    }
}

}  // namespace
}  // namespace brackwind
