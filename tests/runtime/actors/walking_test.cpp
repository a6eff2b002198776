/*
 * Checks how the player moves: by keys, by touch, along walls, through gaps and out of blocks.
 * Each test sets up an arena, holds keys or fingers for a counted number of frames and compares
 * the position. At speed 4 a step is 1 unit and at speed 40 it is 10, and he stops 7 units from
 * the middle of a flat wall; most of the expected places follow from these numbers.
 */
#include "runtime/actors/arena.h"
#include "runtime/actors/weapons.h"
#include "runtime/build/directions.h"

namespace brackwind {
namespace {

TEST(walking, keys_step_and_turn_and_add_up) {
    arena game;
    game.start();
    game.hold({'W', 'A'}, 10);
    // Each key adds a full step, so a diagonal is longer than a straight walk.
    EXPECT_THAT(game.me().position, is_near(10, -10, 0.001));
    game.hold({key::right}, 30);
    // 30 frames at 3 degrees to the right, wrapped round from 0. He now faces +y, so 'S' leads to
    // -y and 'D' to -x.
    EXPECT_EQ(game.me().direction, 270);
    game.hold({'S', 'D'}, 10);
    EXPECT_THAT(game.me().position, is_near(0, -20, 0.001));
    EXPECT_GT(game.me().z, 20);
    EXPECT_LT(game.me().z, 20.7);
}

TEST(walking, the_left_half_is_a_stick_and_the_right_half_turns) {
    arena game;
    game.steering = steering_by::touch;
    game.start();
    auto& [first, second] = game.input.fingers;
    first = {.position = {100, 200}, .held = true};
    // A finger at rest walks forward, and 'S' has no effect while touch steers.
    game.hold({'S'}, 5);
    EXPECT_THAT(game.me().position, is_near(5, 0, 0.001));
    // 50 to the right against 1 down: only the larger move counts, and he steps sideways.
    first.position = {150, 201};
    game.wait(5);
    EXPECT_THAT(game.me().position, is_near(5, 5, 0.001));

    // Holding a weapon key stops the walk.
    game.hold({weapon_key_code(0)}, 5);
    EXPECT_THAT(game.me().position, is_near(5, 5, 0.001));
    second = {.position = {20, 20}, .held = true};
    game.wait(5);
    // Two fingers add up: 5 frames at 2 units.
    EXPECT_THAT(game.me().position, is_near(15, 5, 0.001)) << "both take a new anchor and walk forward";

    first.held = false;
    second.position = {400, 20};
    game.wait(1);
    second.position = {340, 90};
    game.wait(2);
    // The 60 units that the finger went left turn him by 30 degrees; its 70 down do not make him
    // walk.
    EXPECT_EQ(game.me().direction, 30);
    EXPECT_THAT(game.me().position, is_near(15, 5, 0.001));
}

TEST(walking, slides_over_the_joints_of_a_wall_at_full_pace_and_is_never_turned) {
    struct {
        object_class kind;
        point first;
        point pitch;
        double along;
    } const walls[] = {{class_fps_wall_0, {0, -7}, {32, 0}, 0},
                       {class_fps_cube_full, {0, -22}, {32, 0}, 0},
                       {class_fps_box_mini, {0, -10}, {8, 0}, 0},
                       {class_fps_wall_45, {-5, -5}, {32, -32}, 45}};
    for (const auto& wall : walls) {
        for (const int speed : {4, 40}) {
            arena game({{"move_speed", speed}});
            // At speed 40 he covers 1000 units along the wall; even the small boxes, 150 at a
            // pitch of 8, reach further.
            game.row(wall.kind, wall.first, wall.pitch, 150);
            game.start();
            game.me().direction = wall.along + 60;
            game.hold({'W'}, 200);
            // He heads 60 degrees off the wall's line, and cos 60 = 0.5 of each step is left along
            // it.
            EXPECT_NEAR(dot(game.me().position, step_along(wall.along)), 200 * speed / 4 * 0.5, 0.5);
            EXPECT_EQ(game.me().direction, wall.along + 60);
        }
    }
}

TEST(walking, passes_a_gap_of_one_segment_even_off_centre) {
    for (const float gap_centre : {0.0f, 9.0f, -13.0f}) {
        arena game;
        // The pieces are 32 long and stand 64 apart, which leaves a gap of 32. With its centre at
        // -13 the gap ends at y = 3, so he has to be pushed aside to fit through.
        game.row(class_fps_wall_90, {50, gap_centre - 32}, {0, 64}, 2);
        game.start();
        game.hold({'W'}, 120);
        EXPECT_GT(game.me().position.x, 100) << gap_centre;
    }
}

TEST(walking, never_leaves_a_room_however_fast_and_crowded) {
    arena game({{"move_speed", 40}});
    const rect room{-48, -48, 128, 96};
    game.room(room);
    game.add(class_fps_wall_45, {-32, -32});
    game.add(class_fps_wall_135, {64, -32});
    game.add(class_fps_wall_45, {-32, 32});
    game.add(class_fps_column_mini, {66, 34});
    for (const float x : {20.0f, 20.0f, 40.0f, 60.0f}) {
        // No damage, so that he outlives the 6000 frames. Two of the monsters start on the same
        // spot.
        game.add(class_fps_monster, {x, 10},
                 {{"move_speed", 40}, {"towards_player_sprite", four_frames}, {"bullet_damage", 0}});
    }
    game.steering = steering_by::touch;
    game.start();
    // Two fingers walk twice as fast: 20 units a frame.
    game.input.fingers.fill({.position = {100, 100}, .held = true});
    for (int frame = 0; frame < 6000; ++frame) {
        if (frame % 12 == 0) game.me().direction = game.random.between(0, 359);
        // The second half runs without the crowd.
        if (frame == 3000) std::ranges::for_each(game.actors.opponents, remove_actor);
        game.wait(1);
        // 6.9 and not 7, to allow for rounding where a body touches a wall.
        ASSERT_TRUE(room.inset(6.9f).contains(game.me().position)) << frame;
        for (const opponent& each : game.actors.opponents)
            ASSERT_TRUE(room.inset(6.9f).contains(each.position)) << frame;
    }
}

TEST(walking, is_stopped_by_all_that_is_solid_and_by_nothing_else) {
    // An end at 100 means that nothing stopped him. The locked doors stay shut, since he has no
    // key.
    struct {
        object_class kind;
        record_values records;
        int layer;
        float ends_at;
    } const cases[] = {{class_fps_wall_90, {}, 0, 43},
                       {class_fps_wall_90, {}, 32, 100},
                       {class_fps_floor, {}, 0, 100},
                       {class_fps_box_half, {}, 0, 36},
                       {class_fps_column_full, {}, 0, 28},
                       {class_fps_enemy, {}, 0, 38},
                       {class_fps_design, {}, 0, 100},
                       {class_fps_door_90, {{"need_key", 1}}, 0, 43},
                       {class_fps_door_90, {{"need_key", 1}, {"main_sprite", -1}}, 0, 100},
                       {class_fps_destroyable_90, {{"active", 0}}, 32, 43},
                       {class_fps_model, {{"model", "m"}}, 32, 14},
                       {class_fps_model, {{"model", "gone"}}, 0, 100}};
    for (const auto& each : cases) {
        arena game;
        // 60 wide, and in the store before the model is placed. No model is called "gone", so the
        // last case has nothing to run into.
        append(game.store.models, std::make_unique<class_model>(*uid::from("m"))).cw = 60;
        game.place(game.type(each.kind, each.records), {50, 0}, 0, each.layer);
        game.start();
        game.hold({'W'}, 100);
        EXPECT_THAT(game.me().position, is_near(each.ends_at, 0, 0.1)) << catalogue_entry_of(each.kind).type;
    }
}

TEST(walking, one_who_is_placed_within_a_block_gets_out) {
    for (const auto kind : {class_fps_wall_0, class_fps_cube_full, class_fps_column_full}) {
        arena game;
        game.add(kind, {});
        game.start();
        // No key is held; the push out of the block alone has to move him.
        game.wait(10);
        EXPECT_GT(clearance_of(game.actors.segments.front(), game.me().position).gap, body_radius - 0.1);
    }
}

}  // namespace
}  // namespace brackwind
