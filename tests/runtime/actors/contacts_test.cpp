/*
 * Walks the player into pickups, doors, switches and teleports and checks what the contact
 * changes. Each test adds its objects to an arena, calls start() to build the actors, then holds
 * 'W' or waits a counted number of frames. Results are read from the run state, from the actors
 * and from the list of sounds, whose order shows what was touched and when. At the default speed
 * he walks 1 unit a frame, so frame counts are also distances.
 */
#include "runtime/actors/arena.h"

namespace brackwind {
namespace {

using testing::ElementsAre;

TEST(contacts, pickups_are_taken_by_running_over_them) {
    // A speed of 40 is 10 units a frame, so 20 frames carry him past all the pickups, the last of
    // which is at 145.
    arena game({{"move_speed", 40}});
    game.game.weapons.fill({0, 0, 0});
    game.game.game_health = 40;
    game.add(class_fps_weapon, {25, 0}, {{"weapon_index", 1}, {"pick_sound", 1}});
    game.add(class_fps_ammo, {55, 9}, {{"weapon_index", 0}, {"ammo", 7}, {"pick_sound", 2}});
    game.add(class_fps_ammo, {85, -9}, {{"weapon_index", 3}, {"pick_sound", 3}});
    game.add(class_fps_key, {115, 0}, {{"number", 99}, {"visible", 0}, {"pick_sound", 4}});
    game.add(class_fps_medkit, {145, 0}, {{"active", 0}, {"pick_sound", 9}});
    game.add(class_fps_medkit, {145, 0}, {{"pick_sound", 5}});
    game.start();
    game.hold({'W'}, 20);

    EXPECT_THAT(game.sounds, ElementsAre(1, 2, 3, 4, 5));
    const auto slot = [&](int n) {
        return std::pair(game.game.weapons[n].enabled, game.game.weapons[n].ammo);
    };
    // Ammunition for slot 0 is counted but leaves the weapon disabled, while that for slot 3
    // enables it.
    EXPECT_EQ(slot(0), std::pair(0, 7));
    EXPECT_EQ(slot(1), std::pair(1, 10));
    EXPECT_EQ(slot(3), std::pair(1, 10));
    EXPECT_TRUE(game.game.keys[99]);
    // 40 + 25: the inactive medkit on the same spot gives nothing and makes no sound.
    EXPECT_EQ(game.game.game_health, 65);
}

TEST(contacts, one_of_a_kind_is_taken_in_a_frame_and_none_through_a_wall) {
    arena game;
    game.game.game_health = 30;
    // All three lie where the player stands, so the two frames of start() take two of them: 30 +
    // 25 + 25 = 80. The third would make 105 and is capped at 100.
    game.row(class_fps_medkit, {}, {}, 3);
    game.add(class_fps_wall_90, {16, 0});
    game.add(class_fps_key, {24, 0});
    game.start();
    EXPECT_EQ(game.game.game_health, 80);
    game.hold({'W'}, 30);
    EXPECT_EQ(game.game.game_health, 100);
    // The wall at 16 stops him at 9, on the other side from the key.
    EXPECT_FALSE(game.game.keys[1]);
}

TEST(contacts, a_collectable_lasts_its_seconds_or_with_none_the_whole_run) {
    arena game;
    game.add(
        class_fps_collectable, {20, 0},
        {{"make_invisible", 1}, {"invisible_seconds", 2}, {"activate_shield", 1}, {"shield_seconds", 0}});
    game.start();
    game.hold({'W'}, 6);
    // Two seconds are 120 frames; the shield, with 0 seconds, is still on after them.
    EXPECT_EQ(game.wait_until([&] { return !game.me().invisible.on; }), 120);
    EXPECT_TRUE(game.me().shield.on);
}

TEST(contacts, a_door_opens_from_either_side_and_blocks_for_46_frames) {
    for (const auto kind : {class_fps_door_0, class_fps_door_90}) {
        for (const float side : {-1.0f, 1.0f}) {
            const point axis = kind == class_fps_door_0 ? point{0, side} : point{side, 0};
            arena game;
            game.add(kind, axis * 40, {{"open_direction", 3}, {"open_sound", 7}});
            game.start();
            // Directions grow from +x towards -y, so -90 faces the door at (0, 40) and 180 the one
            // at (-40, 0).
            game.me().direction = kind == class_fps_door_0 ? -90 * side : 90 - 90 * side;
            // Set directly and not through hold(), so the key stays down during all the waits
            // below.
            game.input.keys_held.set('W');
            game.wait_until([&] { return !game.sounds.empty(); });
            // The 1 is the frame in which the sound was played, which the wait before has already
            // used up.
            EXPECT_EQ(1 + game.wait_until([&] { return !game.actors.relics.empty(); }), 46);
            EXPECT_NEAR(dot(game.me().position, axis), 33, 0.1);
            EXPECT_NEAR(game.actors.relics.at(0).z, 32.66, 0.01);
            game.wait(20);
            // He was held 7 short of the door, at 33, and walks on for the 20 frames.
            EXPECT_NEAR(dot(game.me().position, axis), 53, 0.1);
            EXPECT_THAT(game.sounds, ElementsAre(7));
        }
    }
}

TEST(contacts, a_sliding_door_lets_shots_past_its_edge_but_not_the_player) {
    arena game;
    game.add(class_fps_door_90, {30, 0}, {{"open_direction", 0}});
    game.add(class_fps_enemy, {70, 0}, {{"active", 0}});
    game.start();
    game.hold({'W'}, 45);
    game.fire();
    game.hold({'W'}, 10);
    EXPECT_EQ(game.foe().self_health, 50);
    EXPECT_THAT(game.me().position, is_near(23, 0, 0.01));
    // Of these 20 frames the door still blocks one: 23 + 19 = 42.
    game.hold({'W'}, 20);
    EXPECT_THAT(game.me().position, is_near(42, 0, 0.01));
}

TEST(contacts, a_locked_door_waits_for_its_key_and_one_above_99_for_ever) {
    arena game;
    game.add(class_fps_door_90, {10, 0}, {{"need_key", 1}, {"key", 100}});
    game.add(class_fps_door_90, {-10, 0}, {{"need_key", 1}, {"key", 5}});
    game.start();
    game.wait(60);
    EXPECT_TRUE(game.actors.relics.empty());
    // Every key is now held, yet only the door that asks for key 5 opens.
    game.game.keys.fill(true);
    game.wait(120);
    ASSERT_EQ(game.actors.relics.size(), 1);
    EXPECT_THAT(game.actors.relics[0].position, is_near(-10, -32.66, 0.01));
}

TEST(contacts, a_switch_goes_on_once_and_reaches_its_listeners_only) {
    arena game;
    game.add(class_fps_switch, {20, 0}, {{"main_sprite2", 2}, {"number", 4}, {"use_sound", 3}});
    game.add(class_fps_levelend, {100, 0},
             {{"listener", 4}, {"active", 0}, {"visible", 0}, {"main_sprite", -1}});
    game.add(class_fps_key, {0, 99}, {{"listener", 5}, {"visible", 0}});
    game.add(class_fps_destroyable_90, {50, 0},
             {{"listener", 4}, {"remove_when_switched", 1}, {"action_score", 9}});
    game.add(class_fps_enemy, {70, 0}, {{"listener", 4}, {"remove_when_switched", 1}});
    game.start();
    game.hold({'W'}, 90);

    EXPECT_THAT(game.sounds, ElementsAre(3));
    EXPECT_TRUE(game.game.triggers[4]);
    EXPECT_TRUE(game.actors.items[1].visible);
    EXPECT_FALSE(game.actors.items[2].visible);
    // The wall that listened is gone without remains or score, so it was removed and not
    // destroyed. The enemy at 70 must go too, or he could not reach the level end.
    EXPECT_TRUE(game.actors.relics.empty());
    EXPECT_EQ(game.game.game_score, 0);
    EXPECT_EQ(game.actors.outcome, run_outcome::level_finished);
}

// Gate 8 has no end, and the first start is inactive, so both are passed. Of the two ends numbered
// 3 the later one is used, although it is inactive.
TEST(contacts, a_teleport_sends_the_player_and_his_bullets_to_the_last_end) {
    arena game;
    game.add(class_fps_teleport_start, {20, 0}, {{"gate_number", 3}, {"active", 0}});
    game.add(class_fps_teleport_start, {40, 0}, {{"gate_number", 8}});
    game.add(class_fps_teleport_start, {80, 0}, {{"gate_number", 3}, {"sound", 6}});
    game.add(class_fps_teleport_end, {0, 200}, {{"number", 3}});
    game.add(class_fps_teleport_end, {0, 400}, {{"number", 3}, {"active", 0}});
    game.start();
    game.fire();
    game.wait(9);
    EXPECT_THAT(game.actors.player_projectiles.at(0).position, is_near(30, 400, 0.01));
    game.hold({'W'}, 66);
    EXPECT_THAT(game.me().position, is_near(0, 400, 0.01));
    // Once for the bullet and once for the player.
    EXPECT_THAT(game.sounds, ElementsAre(6, 6));
}

}  // namespace
}  // namespace brackwind
