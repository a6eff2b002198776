/*
 * Checks how opponents see, walk, attack, take hits and die, frame by frame. Each test describes
 * an opponent through its records, builds the world and lets it run, with the player at the origin
 * as the target. foe(n) counts opponents in the order in which they were added, whether enemies or
 * monsters. Many of the expected values are exact frame counts, so the two frames that start()
 * runs matter.
 */
#include "runtime/actors/arena.h"
#include "runtime/actors/projectiles.h"
#include "runtime/build/directions.h"

namespace brackwind {
namespace {

using testing::ElementsAre;

TEST(opponents, see_over_a_box_but_never_through_a_wall_beside_it) {
    struct {
        std::vector<object_class> between;
        bool seen;
    } const cases[] = {{{}, true},
                       {{class_fps_box_full}, true},
                       {{class_fps_box_full, class_fps_wall_90}, false},
                       {{class_fps_wall_90, class_fps_box_full}, false},
                       {{class_fps_door_90}, false}};
    for (const auto& each : cases) {
        arena game;
        // The first object stands at 50 and the second at 100, both between the player and the
        // opponents.
        for (float x = 0; const object_class kind : each.between) game.add(kind, {x += 50, 0});
        game.add(class_fps_enemy, {200, 0});
        game.add(class_fps_enemy, {220, 0}, {{"active", 0}});
        game.add(class_fps_monster, {240, 0}, {{"active", 0}});
        game.start();
        EXPECT_EQ(game.foe(0).angry, each.seen);
        EXPECT_FALSE(game.foe(1).angry);
        // The monster is inactive too, but unlike the inactive enemy it still gets angry.
        EXPECT_EQ(game.foe(2).angry, each.seen);
    }
}

TEST(opponents, get_round_a_column_and_a_short_wall_from_every_side) {
    struct {
        object_class kind;
        int count;
    } const obstacles[] = {
        {class_fps_column_full, 1}, {class_fps_wall_90, 1}, {class_fps_wall_90, 5}, {class_fps_cube_full, 3}};
    for (const auto& obstacle : obstacles) {
        for (const int speed : {2, 40}) {
            for (const point start : {point{120, 0}, point{90, 25}, point{150, -60}}) {
                arena game;
                // Centres the row on y = 0: five pieces stand at -64, -32, 0, 32 and 64.
                game.row(obstacle.kind, {50, -16.0f * (obstacle.count - 1)}, {0, 32}, obstacle.count);
                game.add(class_fps_monster, start,
                         {{"towards_player_sprite", four_frames}, {"move_speed", speed}});
                game.start();
                // Set by hand, because the obstacle may keep it from seeing the player and it
                // would not set out.
                game.foe().angry = true;
                game.wait_until([&] { return length(game.foe().position) < 13; }, 800);
                EXPECT_THAT(game.foe().position, is_near(0, 0, 13)) << obstacle.count << " at " << speed;
            }
        }
    }
}

TEST(opponents, a_monster_that_has_reached_the_player_kills_him_and_the_game_ends) {
    for (const double direction : {0, 45, 200}) {
        arena game({{"hurt_sound", 1}, {"dead_sound", 2}});
        game.add(class_fps_monster, step_along(direction, 60),
                 {{"towards_player_sprite", four_frames}, {"bullet_accuracy", 100}, {"bullet_damage", 40}});
        game.start();
        game.wait_until([&] { return game.game.game_health == 0; });
        // Health goes from 100 to 60 to 20 and then stops at 0: two hurt sounds and one for the
        // death.
        EXPECT_THAT(game.sounds, ElementsAre(1, 1, 2));
        game.input.keys_held.set('W');
        EXPECT_EQ(game.wait_until([&] { return game.actors.outcome == run_outcome::game_over; }), 37 + 120);
        // 'W' was held all the while, but a dead player does not walk.
        EXPECT_EQ(game.me().position, point{});
    }
}

TEST(opponents, the_fastest_bullet_never_misses_the_player_and_a_shield_takes_it) {
    // A step is 25 units, so the 25 starting places from 30 to 54 cover each phase of it.
    for (float x = 30; x < 55; ++x) {
        arena game({{"move_speed", 40}, {"hurt_sound", 1}});
        game.start();
        // Only the first round has a shield.
        game.me().shield.on = x == 30;
        launch(game.actors, {.kind = projectile_kind::enemy_bullet,
                             .position = {x, 0},
                             .step = {-25, 0},
                             .damage = 10,
                             .hit = true});
        // This one is not marked as a hit: it does no damage and plays no sound, but must vanish
        // as well.
        launch(game.actors,
               {.kind = projectile_kind::enemy_bullet, .position = {x, 0}, .step = {-25, 0}, .damage = 10});
        // At odd places he runs towards the bullets at 10 a frame, closing 35 a frame; at even
        // ones he backs away and they gain 15.
        game.hold({static_cast<int>(x) % 2 ? 'W' : 'S'}, 8);
        EXPECT_EQ(game.game.game_health, x == 30 ? 100 : 90) << x;
        // The sound is played even when the shield takes the damage.
        EXPECT_THAT(game.sounds, ElementsAre(1));
        EXPECT_TRUE(game.actors.hostile_bullets.empty());
    }
}

TEST(opponents, an_enemy_shoots_only_with_a_bullet_tile_within_reach_at_a_player_it_can_see) {
    struct {
        int tile;
        float x;
        bool invisible;
        bool shoots;
    } const cases[] = {
        {0, 110, false, true}, {-1, 110, false, false}, {0, 112, false, false}, {0, 110, true, false}};
    for (const auto& each : cases) {
        arena game;
        game.add(class_fps_enemy, {each.x, 0},
                 {{"bullet_sprite", each.tile}, {"bullet_accuracy", 100}, {"bullet_damage", 1}});
        // Not start(), which would run two frames with the player still visible before the flag
        // below is set.
        create_level_objects_fps(game.actors, game.level, game.store);
        game.me().invisible.on = each.invisible;
        for (int frame = 0; frame < 200; ++frame) {
            game.wait(1);
            ASSERT_EQ(game.foe().tile, each.invisible ? 1 : no_tile)
                << "far off, it keeps deciding to move without frames for it, and so is never seen";
        }
        EXPECT_EQ(game.game.game_health < 100, each.shoots);
        EXPECT_EQ(game.foe().position.x, each.x) << "without move frames it stays";
    }
}

TEST(opponents, near_the_player_one_with_a_main_texture_alone_shows_it_but_in_the_frames_of_its_attacks) {
    arena game;
    // The bullets do no damage, so the player lives through all 200 frames.
    game.add(class_fps_enemy, {40, 0},
             {{"bullet_sprite", 0}, {"bullet_frequency", 2}, {"bullet_damage", 0}, {"attack_sound", 5}});
    game.start();
    int hidden = 0;
    for (int frame = 0; frame < 200; ++frame) {
        game.wait(1);
        if (game.foe().tile == no_tile)
            ++hidden;
        else
            ASSERT_EQ(game.foe().tile, 1);
    }
    EXPECT_GT(hidden, 0);
    // Each attack plays its sound once, so equal counts mean that an attack hides the texture for
    // a single frame.
    EXPECT_EQ(hidden, std::ranges::count(game.sounds, 5));
}

TEST(opponents, a_state_lasts_as_its_frames_and_speed_say) {
    arena game;
    game.add(class_fps_enemy, {300, 0}, {{"towards_player_sprite", four_frames}, {"move_speed", 4}});
    game.start();
    // The 2 are the frames of start(). At speed 4 it walks 1 unit a frame, so the 31 frames take
    // it from 300 to 269.
    EXPECT_EQ(2 + game.wait_until([&] { return game.foe().action == opponent_action::idle; }), 31);
    EXPECT_EQ(game.foe().tile, 13);
    EXPECT_THAT(game.foe().position, is_near(269, 0, 0.01));
    game.wait(600);
    // Eight walks of 31 units: 300 - 248 = 52. After the seventh, at 83, it was still too far
    // away.
    EXPECT_THAT(game.foe().position, is_near(52, 0, 0.01))
        << "it stops at the end of the walk that brought it near";
}

TEST(opponents, hits_score_throw_switches_and_leave_remains_that_stop_nothing) {
    arena game;
    game.add(class_fps_enemy, {40, 0},
             {{"hit_score", 1},
              {"kill_score", 10},
              {"hurt_sound", 1},
              {"dead_sound", 2},
              {"hurt_sprite", "5,6,-1,-1,-1,-1"},
              {"killed_sprite", four_frames},
              {"remove_killed", 0},
              {"activate_hit_switch", 1},
              {"activate_hit_switch_number", 7},
              {"activate_dead_switch", 1},
              {"activate_dead_switch_number", 8}});
    game.add(class_fps_enemy, {90, 0}, {{"infinite_health", 1}, {"self_health", 1}, {"hit_score", 100}});
    game.start();
    game.fire();
    game.wait(3);
    EXPECT_EQ(game.foe().tile, 5);
    EXPECT_TRUE(game.game.triggers[7]);
    EXPECT_FALSE(game.game.triggers[8]);
    // The first of these two shots kills; the second passes over the remains and hits the enemy
    // behind.
    game.fire();
    game.fire();
    game.hold({'W'}, 60);

    EXPECT_THAT(game.sounds, ElementsAre(1, 1, 2));
    // Two hits at 1, the kill at 10, and 100 for the hit on the enemy with infinite health.
    EXPECT_EQ(game.game.game_score, 112);
    EXPECT_TRUE(game.game.triggers[8]);
    EXPECT_EQ(game.foe().action, opponent_action::dead);
    EXPECT_EQ(game.foe().tile, 13);
    EXPECT_TRUE(game.foe(1).alive());
    // He has walked over the remains at 40.
    EXPECT_THAT(game.me().position, is_near(60, 0, 0.01));
}

// One shot takes 50. That kills the first monster; the second, which does not start with 50, is
// removed because its hit throws the switch to which it listens. Both must be gone within the one
// frame that fire() takes, with the hit scored.
TEST(opponents, one_without_frames_goes_with_the_killing_hit_and_so_does_one_that_its_own_switch_removes) {
    for (const record_values& records :
         {record_values{{"self_health", 50}},
          record_values{{"activate_hit_switch", 1}, {"listener", 1}, {"remove_when_switched", 1}}}) {
        arena game;
        set_records(game.add(class_fps_monster, {20, 0}, records), {{"hit_score", 3}, {"active", 0}});
        game.start();
        game.fire();
        EXPECT_TRUE(game.foe().removed);
        EXPECT_EQ(game.game.game_score, 3);
    }
}

TEST(opponents, walk_through_teleports) {
    arena game;
    game.add(class_fps_enemy, {200, 0}, {{"towards_player_sprite", four_frames}});
    game.add(class_fps_teleport_start, {170, 0});
    game.add(class_fps_teleport_end, {0, 500});
    game.start();
    // The gate lies 30 units along its way to the player, and it comes out 500 units from him; the
    // tolerance leaves room for steps near the end point.
    game.wait(40);
    EXPECT_THAT(game.foe().position, is_near(0, 500, 6));
}

}  // namespace
}  // namespace brackwind
