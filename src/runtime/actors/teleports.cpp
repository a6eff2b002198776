/*
 * Sends whoever touches a teleport start to the last end of the same gate that is not removed. The
 * player is moved at once, while other travellers get only a position, which the caller applies.
 * Both ways rely on last_end_of, which drops removed ends from the back of the shared list.
 */
#include "runtime/actors/teleports.h"

namespace brackwind {
namespace {

// The sound plays once for each end, but more than this cannot be told apart.
constexpr int most_sounds = 32;

const item* last_end_of(world& world, int gate) {
    const auto found = world.teleport_ends.find(gate);
    if (found == world.teleport_ends.end()) return nullptr;
    auto& ends = found->second;
    while (!ends.empty() && ends.back()->removed) ends.pop_back();
    return ends.empty() ? nullptr : ends.back();
}

// A path that starts in contact, at share 0, counts only if it also ends in contact, so a
// traveller on its way out is not sent.
bool reaches(const sweep& path, const item& start) {
    const auto touch = first_touch(start, path);
    return touch && (*touch > 0 || clearance_of(start, path.at(1)).gap <= path.radius);
}

}  // namespace

void teleport_player(world& world, const item& start) {
    const int gate = start.as<item::teleport_start>().gate;
    const item* const last = last_end_of(world, gate);
    if (!last) return;
    world.player->move_to(last->position);
    for (int played = 0; const item* end : world.teleport_ends[gate]) {
        if (!end->removed && played++ < most_sounds) world.play(start.sound);
    }
}

std::optional<point> teleport_destination(world& world, traveller kind, const sweep& path) {
    if (world.teleport_ends.empty()) return std::nullopt;
    std::optional<point> destination;
    world.teleport_starts.for_each_near(path.bounds(), [&](item& start) {
        if (destination || !start.active || !reaches(path, start)) return;
        auto& sending = start.as<item::teleport_start>();
        const item* const end = last_end_of(world, sending.gate);
        // The end is looked up first, so a start without one does not ask for its turn in this
        // frame.
        if (end && sending.sends[static_cast<std::size_t>(kind)].take(world.frame))
            destination = end->position;
    });
    return destination;
}

}  // namespace brackwind
