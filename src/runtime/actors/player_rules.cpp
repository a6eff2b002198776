/*
 * Moves the player on by one frame: run_player_timers counts his timers first, then step_player
 * bobs the head, handles weapons, slides him along the blocks and meets contacts. Once health is
 * gone the step ends in sinking the view, and it is this sinking that starts the timer whose end
 * run_player_timers turns into the game-over outcome.
 */
#include "runtime/actors/player_rules.h"

#include <cmath>

#include "platform/physics/sliding.h"
#include "runtime/actors/contacts.h"
#include "runtime/actors/walking.h"
#include "runtime/actors/weapons.h"

namespace brackwind {
namespace {

constexpr double bob_phase_step = 0.3;
constexpr double bob_strength = 0.1;
constexpr float sunken_height = 2;
constexpr float sink_per_frame = 0.5f;
constexpr int game_over_frames = 120;

void bob_head(player& self) {
    if (self.head_blob && self.position != self.last_position) {
        self.bob_phase += bob_phase_step;
        self.z += static_cast<float>(std::sin(self.bob_phase) * bob_strength);
    }
    self.last_position = self.position;
}

// From a height of 10 the view sinks for 16 frames to 2. The next call marks him dead, and that
// flag keeps later calls from starting the timer again.
void sink(player& self) {
    if (self.z > sunken_height) {
        self.z -= sink_per_frame;
    } else if (!self.dead) {
        self.dead = true;
        self.game_over_timer = game_over_frames;
    }
}

}  // namespace

void run_player_timers(world& world) {
    player& self = *world.player;
    // The clock of the frame before, whose picture had to show the animation as it stood.
    if (self.initialized()) run_animation_clock(self.shooting);

    const int current = world.game.current_weapon;
    if (runs_out(self.initialisation_timer) && is_enabled(world.game.weapons.at(current)))
        take_crosshair(self, current);
    for (timed_flag* flag : {&self.hit, &self.invisible, &self.shield}) flag->count_frame();
    if (runs_out(self.game_over_timer)) world.outcome = run_outcome::game_over;
}

void step_player(world& world, const input_frame& input, steering_by steering) {
    player& self = *world.player;
    bob_head(self);
    if (world.game.game_health <= 0) return sink(self);

    step_weapons(world, input);
    // Kept because the position has changed by the time handle_contacts needs the start of the
    // move.
    const point origin = self.position;
    const point way = steering == steering_by::keys ? walk_by_keys(self, input) : walk_by_touch(self, input);
    slide(self, way, world.blocks, world.bodies);
    handle_contacts(world, origin);
}

}  // namespace brackwind
