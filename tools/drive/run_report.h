// The state of the level that is being run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/run_states.h"
#include "platform/base/geometry.h"

namespace brackwind {

class application;

struct player_report {
    point position;
    double z = 0;
    double direction = 0;
};

struct actor_report {
    std::string name;
    point position;
};

struct run_report {
    std::string level;
    int health = 0;
    int score = 0;
    int weapon = 0;
    std::array<weapon_slot, weapon_slot_count> slots;
    std::optional<player_report> player;
    // All but the player and the static segments, in the order of creation.
    std::vector<actor_report> actors;

    std::vector<point> positions_of(std::string_view name) const;
    int count(std::string_view name) const { return static_cast<int>(positions_of(name).size()); }
};

// Nothing outside `room_gameplay`.
std::optional<run_report> report_run(const application& app);

}  // namespace brackwind
