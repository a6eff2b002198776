/*
 * Builds small levels and checks the quads that are drawn for their actors: which actors get one,
 * and where the corners of a billboard lie. Each test calls start() before it draws, since that
 * turns the level's instances into actors.
 */
#include "runtime/actors/actor_quads.h"

#include "runtime/actors/arena.h"

namespace brackwind {
namespace {

// At (100, 130), about 52 degrees off his view, it shows, and at 56 it does not; with a
// camera_maxdist of 0 it shows at 110 but not at 120.
TEST(actor_quads, a_decoration_shows_within_its_cone_and_distance) {
    struct {
        point place;
        record_values records;
        bool shown;
    } const cases[] = {{{100, 130}, {}, true},
                       {{100, -150}, {}, false},
                       {{110, 0}, {{"camera_maxdist", 0}}, true},
                       {{120, 0}, {{"camera_maxdist", 0}}, false},
                       {{100, 0}, {{"visible", 0}}, false}};
    for (const auto& each : cases) {
        arena game;
        game.add(class_fps_design, each.place, each.records);
        game.start();
        EXPECT_EQ(fps_dynamic_draw(game.actors, {}).size(), each.shown)
            << each.place.x << ' ' << each.place.y;
    }
}

TEST(actor_quads, a_billboard_faces_the_player_unmirrored_unless_it_is_locked) {
    arena game;
    game.place(game.type(class_fps_design, {{"lock_direction", 1}, {"model_size", 0}}), {100, 0}, 0, 32);
    game.add(class_fps_key, {0, 100});
    game.start();
    const quad_list quads = fps_dynamic_draw(game.actors, {});
    // The locked quad keeps its 8 units along x, edge-on to the player; vertex 4 begins the key's
    // quad.
    EXPECT_EQ(quads.vertices()[0].position, (point3{96, 0, 32}));
    EXPECT_EQ(quads.vertices()[3].position, (point3{104, 0, 40}));
    EXPECT_THAT((point{quads.vertices()[4].position.x, quads.vertices()[4].position.y}),
                is_near(8, 100, 0.01));
}

TEST(actor_quads, without_a_player_only_doors_walls_and_opponents_show) {
    arena game;
    // Takes out the player whom the arena's constructor added.
    game.level.instances.clear();
    for (const auto kind :
         {class_fps_key, class_fps_design, class_fps_door_0, class_fps_destroyable_90, class_fps_enemy})
        game.add(kind, {50, 0});
    game.start();
    EXPECT_EQ(fps_dynamic_draw(game.actors, {}).size(), 3);
}

}  // namespace
}  // namespace brackwind
