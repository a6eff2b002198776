/*
 * Feeds levels with extreme numbers, malformed lists and huge counts, and asks only that
 * coordinates stay finite, health stays between 0 and 100 and the mesh stays bounded. Two tests
 * end in play_with_every_weapon, which starts the game itself, so records, instances and weapons
 * have to be in place before it is called.
 */
#include "runtime/actors/actor_quads.h"
#include "runtime/actors/arena.h"
#include "runtime/actors/weapons.h"
#include "runtime/build/level_mesh.h"

namespace brackwind {
namespace {

// An ASSERT returns from the function it stands in, so this one has to return void, and a failure
// here does not stop the calling test.
void play_with_every_weapon(arena& game, int frames) {
    game.start();
    game.input.keys_held.set('W').set(key::left);
    for (int frame = 0; frame < frames; ++frame) {
        game.input.keys_pressed.set(key::control);
        game.fire(frame % weapon_slot_count);
        // The list is named in the loop so that it outlives the walk over its vertices. One sum
        // covers three coordinates, as an infinity or a NaN in any of them leaves the sum not
        // finite.
        for (const quad_list quads = fps_dynamic_draw(game.actors, {});
             const mesh_vertex& vertex : quads.vertices())
            ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y + vertex.position.z));
    }
    EXPECT_TRUE(std::isfinite(length(game.me().position)));
    EXPECT_THAT(game.game.game_health, testing::AllOf(testing::Ge(0), testing::Le(100)));
}

TEST(hostile_levels, absurd_numbers_in_every_record_play_on) {
    // 1e300 is beyond a float, 3e9 beyond a 32-bit int, and 1e-300 becomes 0 as a float.
    const double numbers[] = {1e300, -1e300, 3e9, -3e9, 1000, -7, 0, 1, 1, 1e-300};
    for (int round = 0; round < 40; ++round) {
        arena game;
        // The round is the seed, so a round that fails draws the same numbers when run again.
        game.random = random_generator(round);
        const auto any = [&] { return numbers[game.random.between(0, std::size(numbers) - 1)]; };
        class_model& model = append(game.store.models, game.store.make_model());
        static_cast<model_shape&>(model) = {.cw = any(), .cl = any(), .ch = any(), .rot = any()};
        static_cast<block_shape&>(append(model.components, std::make_unique<class_component>(model.UID))) = {
            any(), any(), any(), any()};
        for (const catalogue_entry& entry : catalogue()) {
            object_record& type = game.add(entry.kind, {static_cast<float>(game.random.between(-60, 60)),
                                                        static_cast<float>(game.random.between(-60, 60))});
            game.level.instances.push_back({type, -5, any(), any(), round % 2 * -2000000000});
        }
        for (const auto& type : game.store.objects) {
            for (property_record& record : type->props.records()) {
                // The list mixes a number too large for an int, a negative one, a word and a plain
                // 7.
                record.value = record.is_text ? property_value("1e99,-4,300,x,7") : property_value(any());
            }
            // Has to follow the loop, which may have overwritten the reference to the model;
            // without it the model's blocks would not be built.
            type->props.set_prop("model", model.UID.text());
        }
        // Even rounds set the sentinel -1, so the slots are filled from the absurd records; odd
        // rounds carry these extreme counts into play.
        game.game.weapons.fill(
            {round % 2 ? 1 : -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()});
        for (const mesh shape = make_level_model(game.level, game.store, build_scope::everything);
             const mesh_vertex& vertex : shape.vertices())
            ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y + vertex.position.z));
        play_with_every_weapon(game, 60);
    }
}

TEST(hostile_levels, a_heap_of_everything_on_one_spot_plays_on) {
    // An explosive slot without an image turns itself off, so slots 4 and 5 get one here.
    arena game({{"w4_txt_idle", 0}, {"w5_txt_idle", 0}});
    for (const catalogue_entry& entry : catalogue()) {
        game.row(entry.kind, {}, {}, 400);
        game.store.objects.back()->props.set_prop("towards_player_sprite", four_frames);
    }
    play_with_every_weapon(game, 5);
}

TEST(hostile_levels, a_large_model_placed_many_times_does_not_exhaust_the_memory) {
    arena game;
    class_model& model = append(game.store.models, game.store.make_model());
    for (int block = 0; block < 20000; ++block)
        append(model.components, std::make_unique<class_component>(model.UID));
    // 20000 blocks placed 20000 times would be 400 million blocks, so the mesh has to stop far
    // short of them: 2,000,000 vertices are 500,000 quads.
    game.row(class_fps_model, {}, {}, 20000);
    game.store.objects.back()->props.set_prop("model", model.UID.text());
    EXPECT_LE(make_level_model(game.level, game.store, build_scope::everything).vertices().size(), 2'000'000);
}

}  // namespace
}  // namespace brackwind
