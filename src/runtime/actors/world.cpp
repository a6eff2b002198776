/*
 * Runs one frame of a level in a fixed order: timers and explosions come first, the player moves
 * before his projectiles do, and hostile bullets fly after the opponents have acted. Projectiles
 * that end are only marked on the way and erased after the last step, so that no list shrinks
 * while it is walked.
 */
#include "runtime/actors/world.h"

#include "platform/base/text.h"
#include "runtime/actors/blocks.h"
#include "runtime/actors/explosions.h"
#include "runtime/actors/opponents.h"
#include "runtime/actors/player_rules.h"
#include "runtime/actors/projectiles.h"

namespace brackwind {

void world::add_score(int points) {
    game.game_score = bounded_sum(game.game_score, points);
}

// A projectile flies in the frame in which it is made, and before those whom it may hit take their turns.
void step_world(world& world, const input_frame& input, steering_by steering) {
    ++world.frame;
    world.sounds.clear();

    if (world.player) run_player_timers(world);
    step_explosions(world);
    run_projectile_timers(world);

    if (world.player) step_player(world, input, steering);
    step_projectiles(world, world.player_projectiles);
    step_doors(world);
    step_destroyables(world);
    step_opponents(world);
    step_projectiles(world, world.hostile_bullets);

    for (auto* list : {&world.player_projectiles, &world.hostile_bullets})
        std::erase_if(*list, [](const projectile& each) { return each.removed; });
}

void remove_actor(actor& gone) {
    gone.removed = true;
    gone.leave_index();
}

// Adding as double cannot overflow; to_whole then brings the sum back into range.
int bounded_sum(int a, int b) {
    return to_whole(static_cast<double>(a) + b);
}

}  // namespace brackwind
