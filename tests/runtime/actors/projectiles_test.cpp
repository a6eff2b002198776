/*
 * Follows bullets, grenades and mines from launch to impact and checks what they hit, what shields
 * a target and how long each phase lasts. Projectiles come either from fire(), which selects a
 * slot and runs one frame, or from launch(), which puts one straight into the world so that its
 * place, step and damage can be chosen. Damage is read from the health of opponents and the
 * strength of destroyable walls.
 */
#include "runtime/actors/projectiles.h"

#include "runtime/actors/arena.h"
#include "runtime/build/directions.h"

namespace brackwind {
namespace {

using testing::ElementsAre;

// Player records for the tests that use the grenade and mine slots.
const record_values explosives{{"w4_txt_idle", 0}, {"w4_txt_use", four_frames}, {"w5_txt_idle", 0}};

TEST(projectiles, none_leaves_a_closed_room_at_any_angle) {
    arena game(explosives);
    const rect room{-48, -48, 96, 96};
    game.room(room);
    // Enough ammunition for the 720 shots, 360 from each of the two slots.
    game.game.weapons.fill({1, 9999, 9999});
    game.start();
    // Half degrees, so 720 of them make a full turn.
    for (int direction = 0; direction < 720; ++direction) {
        game.me().direction = direction / 2.0;
        // Launched before fire(), which runs the frame, so both projectiles move before the check.
        // Those left from earlier rounds are checked again too.
        launch(game.actors, {.kind = projectile_kind::fps_enemy_bullet,
                             .position = {20, -20},
                             .step = step_along(direction / 2.0, 25),
                             .life = 60});
        game.fire(direction % 2 ? 0 : grenade_slot);
        for (const auto* list : {&game.actors.player_projectiles, &game.actors.hostile_bullets}) {
            for (const projectile& each : *list) ASSERT_TRUE(room.contains(each.position)) << direction;
        }
    }
}

TEST(projectiles, a_bullet_hits_what_is_in_the_open_and_nothing_behind_a_tall_block) {
    struct {
        object_class kind;
        record_values records;
        bool shields;
    } const covers[] = {{class_fps_wall_90, {}, true},
                        {class_fps_door_90, {}, true},
                        {class_fps_destroyable_90, {}, true},
                        {class_fps_destroyable_90, {{"active", 0}}, false},
                        {class_fps_box_mini, {}, false}};
    for (const auto& cover : covers) {
        // At every phase of the bullet's step, with the target pressed against the far side.
        for (float x = 40; x < 50; ++x) {
            arena game;
            game.add(cover.kind, {x, 0}, cover.records);
            game.add(class_fps_enemy, {x + 7, 0}, {{"active", 0}});
            game.start();
            game.fire();
            game.wait(10);
            // A bullet takes 50, and an inactive enemy is hurt as well; 100 means that the cover
            // stopped it.
            EXPECT_EQ(game.foe().self_health, cover.shields ? 100 : 50)
                << catalogue_entry_of(cover.kind).type << x;
            EXPECT_TRUE(game.actors.player_projectiles.empty());
        }
    }
}

TEST(projectiles, a_destroyable_wall_takes_one_bullet_a_frame_and_falls) {
    arena game;
    game.add(class_fps_destroyable_90, {50, 0},
             {{"hit_sound", 1},
              {"destroy_sound", 2},
              {"destroy_sprite", 9},
              {"action_score", 30},
              {"activate_destroyed_switch", 1},
              {"activate_destroyed_switch_number", 100}});
    game.start();
    for (int bullet = 0; bullet < 3; ++bullet)
        launch(game.actors, {.position = {45, 0}, .step = {10, 0}, .damage = 50});
    game.wait(1);
    EXPECT_THAT(game.sounds, ElementsAre(1));
    game.hold({'W'}, 100);
    // The second bullet brings the wall down in a later frame, with a last hit sound before the
    // destroy sound.
    EXPECT_THAT(game.sounds, ElementsAre(1, 1, 2));
    EXPECT_EQ(game.actors.player_projectiles.size(), 1) << "the third flies on";
    EXPECT_EQ(game.actors.relics.at(0).tile, 9);
    EXPECT_EQ(game.game.game_score, 30);
    EXPECT_TRUE(game.game.triggers[100]);
    EXPECT_THAT(game.me().position, is_near(100, 0, 0.01));
}

TEST(projectiles, a_grenade_flies_35_steps_and_hurts_the_active_in_range_and_in_the_open) {
    arena game(explosives);
    game.add(class_fps_box_half, {70, 0});
    game.add(class_fps_box_mini, {175, -20});
    game.add(class_fps_monster, {175, 80});
    game.add(class_fps_enemy, {256, 0});
    game.add(class_fps_enemy, {175, -40});
    game.add(class_fps_enemy, {200, 20}, {{"active", 0}});
    game.start();
    game.fire(grenade_slot);
    // The 1 is the frame that fire() ran. 35 steps of 5 units end at 175, beyond the half box at
    // 70.
    EXPECT_EQ(1 + game.wait_until([&] { return !game.actors.explosions.empty(); }), 35);
    EXPECT_THAT(game.actors.explosions.at(0).position, is_near(175, 0, 0.01));
    EXPECT_EQ(game.actors.explosions.at(0).z, -0.5);
    // It is 80 from the blast and is hurt, while the one at 256 is 81 away and is spared.
    EXPECT_EQ(game.wait_until([&] { return game.foe().self_health == 50; }), 2);
    EXPECT_EQ(game.wait_until([&] { return game.actors.explosions.empty(); }), 40);
    // In this order: out of range, behind the small box, and inactive.
    for (const int spared : {1, 2, 3}) EXPECT_EQ(game.foe(spared).self_health, 100) << spared;
}

TEST(projectiles, a_grenade_wears_a_wall_down_and_its_blast_stays_on_the_near_side) {
    arena game(explosives);
    game.add(class_fps_destroyable_90, {52, 0});
    game.add(class_fps_enemy, {40, 30});
    game.add(class_fps_enemy, {60, 0});
    game.start();
    game.fire(grenade_slot);
    game.wait(30);
    // One grenade takes 50, as a bullet does; the wall still stands and shields the enemy at 60.
    EXPECT_EQ(game.actors.destroyables.at(0).strength, 50);
    EXPECT_EQ(game.foe(0).self_health, 50);
    EXPECT_EQ(game.foe(1).self_health, 100);
}

TEST(projectiles, a_mine_goes_off_by_its_fuse_or_under_an_opponent) {
    arena timed({{"w5_txt_idle", 0}, {"w5_timed", 1}});
    timed.start();
    timed.fire(mine_slot);
    // Five seconds at 60 frames a second, counted from the frame after the mine was laid.
    EXPECT_EQ(timed.wait_until([&] { return !timed.actors.explosions.empty(); }), 300);

    arena trap(explosives);
    trap.add(class_fps_monster, {300, 0}, {{"towards_player_sprite", four_frames}});
    trap.start();
    trap.fire(mine_slot);
    // Backs off 100 units, so that the monster, on its way to him, has to cross the mine at the
    // origin.
    trap.hold({'S'}, 100);
    // More than the 300 frames of a fuse, so it was the monster that set this mine off.
    EXPECT_GT(trap.wait_until([&] { return trap.foe().self_health == 50; }), 400);
    EXPECT_THAT(trap.foe().position, is_near(11, 0, 2));
}

}  // namespace
}  // namespace brackwind
