// All actors of one level run. Its rules know no screen: what is to be heard or to follow is only noted.
#pragma once

#include <deque>
#include <map>

#include "core/state/run_states.h"
#include "platform/base/random.h"
#include "platform/physics/body_index.h"
#include "runtime/actors/player.h"

namespace brackwind {

enum class run_outcome { playing, level_finished, game_over };

struct world {
    world(game_run_state& game, random_generator& random) : game(game), random(random) {}

    void play(int sound) { sounds.push_back(sound); }
    void add_score(int points);

    game_run_state& game;
    random_generator& random;
    int frame = 0;
    int last_serial = 0;

    // Placed actors keep their addresses: one that is removed is only marked.
    std::optional<brackwind::player> player;
    std::deque<item> items;
    std::deque<block> segments;
    std::deque<block> models;
    std::deque<door> doors;
    std::deque<destroyable> destroyables;
    std::deque<opponent> opponents;
    std::vector<relic> relics;
    std::vector<projectile> player_projectiles;
    std::vector<projectile> hostile_bullets;
    std::vector<fps_explosion> explosions;

    body_index<block> blocks;
    body_index<actor> bodies;      // the player and the living opponents
    body_index<actor> touchables;  // pickups, switches, level ends and door sensors
    body_index<item> teleport_starts;
    std::map<int, std::vector<const item*>> teleport_ends;  // by gate number
    std::map<int, std::vector<actor*>> listeners;           // by switch number
    // The damage of the one bullet of the player that each opponent takes in this frame. Any other that
    // touches it waits where it is.
    std::map<const opponent*, int> bullets_arriving;

    std::vector<int> sounds;  // started in the last step
    run_outcome outcome = run_outcome::playing;
};

// The desktop walks by keys, a phone by touch.
enum class steering_by { keys, touch };

void step_world(world& world, const input_frame& input, steering_by steering);

void remove_actor(actor& gone);

// A sum that stays within the range of stored numbers.
int bounded_sum(int a, int b);

}  // namespace brackwind
